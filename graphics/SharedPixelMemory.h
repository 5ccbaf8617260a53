#pragma once
// Pixels in a memory file of their own, mapped here and open for another process to map too: the
// window system's server reads a surface kept there where it is, without a copy.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace chomper {

class SharedPixelMemory {
public:
    // Room for count pixels, their values unset; none where the system gives no such memory.
    static std::unique_ptr<SharedPixelMemory> Make(std::size_t count);
    ~SharedPixelMemory();
    SharedPixelMemory(const SharedPixelMemory&) = delete;
    SharedPixelMemory& operator=(const SharedPixelMemory&) = delete;

    uint32_t* Pixels() const { return pixels; }
    std::size_t Count() const { return count; }
    // The memory file, for another process to map; stays this memory's own.
    int Descriptor() const { return descriptor; }
    // Told apart from every other memory made in this process, also one made at the same place
    // after this one has gone.
    uint64_t Serial() const { return serial; }

private:
    SharedPixelMemory(int fileDescriptor, uint32_t* mapped, std::size_t pixelCount);

    int descriptor;
    uint32_t* pixels;
    std::size_t count;
    uint64_t serial;
};

}  // namespace chomper
