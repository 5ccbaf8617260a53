#include "graphics/SharedPixelMemory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace chomper {

namespace {

uint64_t NextSerial()
{
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

std::unique_ptr<SharedPixelMemory> SharedPixelMemory::Make(std::size_t count)
{
    // A mapping cannot be empty: one pixel at least.
    const std::size_t bytes = (count > 0 ? count : 1) * sizeof(uint32_t);
    const int descriptor = memfd_create("chomper-pixels", MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    void* mapped = MAP_FAILED;
    if (ftruncate(descriptor, static_cast<off_t>(bytes)) == 0)
        mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (mapped == MAP_FAILED) {
        close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<SharedPixelMemory>(
        new SharedPixelMemory(descriptor, static_cast<uint32_t*>(mapped), count));
}

SharedPixelMemory::SharedPixelMemory(int fileDescriptor, uint32_t* mapped, std::size_t pixelCount)
    : descriptor(fileDescriptor), pixels(mapped), count(pixelCount), serial(NextSerial())
{}

SharedPixelMemory::~SharedPixelMemory()
{
    munmap(pixels, (count > 0 ? count : 1) * sizeof(uint32_t));
    close(descriptor);
}

}  // namespace chomper
