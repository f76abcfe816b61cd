#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Random text and bit patterns through the fuzz entry (which aborts on a
// fault). Mostly characters that numbers and masks are made of.
TEST(NumTextLong, RandomInputNeverFails)
{
    std::mt19937_64 rng(2026);
    const char alphabet[] = "0123456789.-+eE#0 \t,xinfa";
    std::uniform_int_distribution<size_t> length(0, 40);
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> buf;
    for (int i = 0; i < 400000; ++i) {
        buf.resize(length(rng));
        const bool bytes = i % 4 == 0;
        for (auto& b : buf)
            b = static_cast<uint8_t>(bytes ? byte(rng) : alphabet[pick(rng)]);
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
    }
}
