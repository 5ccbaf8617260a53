#pragma once
// Recordings whose every checksum holds but that no real game writes, for the tests and the
// benchmarks of the reader.

#include <cstddef>
#include <string>
#include <vector>

namespace chomper::record {

// The magic, the version and a start section, then these chunks of item bytes (times over).
std::string FileOfChunks(const std::vector<std::string>& raws, std::size_t times = 1);
// The item bytes of as many frames as a chunk holds, each padded with clock readings to the most
// a frame holds.
std::string FullChunk();

}  // namespace chomper::record
