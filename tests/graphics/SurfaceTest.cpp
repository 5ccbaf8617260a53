#include "graphics/Surface.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>

#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Picture;
using test::Text;

TEST(Surface, GrowingKeepsPixelsInPlaceAndFillsNewAreaWhite)
{
    Surface s = Picture({"rg", "bk"});
    s.SetWidth(4);
    EXPECT_EQ(Text(s), Text({"rgww", "bkww"}));
    s.SetHeight(3);
    EXPECT_EQ(Text(s), Text({"rgww", "bkww", "wwww"}));
}

TEST(Surface, ShrinkingKeepsTheTopLeftPart)
{
    Surface s = Picture({"rgb", "kyc", "mwe"});
    s.SetSize(2, 1);
    EXPECT_EQ(Text(s), Text({"rg"}));
}

TEST(Surface, PixelAccessOutsideIsHarmless)
{
    Surface s(2, 2, kBlack);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(s.GetPixel(x, y), kInvalidColor);
        s.SetPixel(x, y, kRed);
    }
    EXPECT_EQ(Text(s), Text({"kk", "kk"}));
    EXPECT_EQ(Surface(-3, 5).Width(), 0);
}

// What another process mapping the surface's shared memory sees, as a surface of the same size.
Surface SeenThroughTheMemoryFile(const Surface& s)
{
    const SharedPixelMemory* memory = s.SharedMemory();
    if (memory == nullptr)
        return {};
    const std::size_t bytes = static_cast<std::size_t>(s.Width()) * static_cast<std::size_t>(s.Height()) * 4;
    void* mapped = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, memory->Descriptor(), 0);
    if (mapped == MAP_FAILED)
        return {};
    Surface seen(s.Width(), s.Height());
    std::memcpy(seen.Pixels(), mapped, bytes);
    munmap(mapped, bytes);
    return seen;
}

TEST(Surface, KeptInSharedMemoryItsPixelsAreThereThroughNewSizesAndAssignmentsButNotInCopies)
{
    Surface s = Picture({"rg", "bk"});
    ASSERT_TRUE(s.KeepInSharedMemory());
    EXPECT_EQ(Text(s), Text({"rg", "bk"}));
    s.SetPixel(1, 1, kYellow);
    EXPECT_EQ(Text(SeenThroughTheMemoryFile(s)), Text({"rg", "by"}));

    s.SetSize(3, 1);
    ASSERT_NE(s.SharedMemory(), nullptr);
    EXPECT_EQ(Text(SeenThroughTheMemoryFile(s)), Text({"rgw"}));

    // Assigned another picture, of the same size or not, the surface keeps it in shared memory.
    for (const Surface& other : {Picture({"kyc"}), Picture({"m", "e"})}) {
        s = other;
        ASSERT_NE(s.SharedMemory(), nullptr);
        EXPECT_EQ(Text(SeenThroughTheMemoryFile(s)), Text(other));
        s = Surface(other);
        ASSERT_NE(s.SharedMemory(), nullptr);
        EXPECT_EQ(Text(SeenThroughTheMemoryFile(s)), Text(other));
    }

    Surface copy = s;
    EXPECT_EQ(copy.SharedMemory(), nullptr);
    EXPECT_EQ(copy, s);
    copy.SetPixel(0, 0, kWhite);
    EXPECT_EQ(Text(s), Text({"m", "e"}));
    Surface moved = std::move(s);
    EXPECT_NE(moved.SharedMemory(), nullptr);
    EXPECT_EQ(Text(SeenThroughTheMemoryFile(moved)), Text({"m", "e"}));
}

}  // namespace
}  // namespace chomper
