#pragma once
// The words the made-up data set is built from (Windows-1252 text), and a
// small random source that gives the same sequence on every system.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pawlodge::data_set {

// Surnames, first names and cat names come most often from the front of
// their lists, as real registers have many Smiths and many Tiggers.
std::span<const std::string_view> Surnames();
std::span<const std::string_view> FirstNames();
std::span<const std::string_view> Styles();
std::span<const std::string_view> CatNames();
std::span<const std::string_view> CatNameSyllables();  // for names nobody else uses
std::span<const std::string_view> CatBreeds();
std::span<const std::string_view> CatColours();
std::span<const std::string_view> Streets();
std::span<const std::string_view> Towns();
std::span<const std::string_view> Vets();
std::span<const std::string_view> Foods();
std::span<const std::string_view> NoteLines();
std::span<const std::string_view> MemoTexts();
std::span<const std::string_view> NoteBookLines();

// A 32-bit xorshift generator: fixed sequence for a seed, no library
// distributions (whose results differ between standard libraries).
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0..n-1 (0 when n < 1).
    int Below(int n) {
        return n < 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n));
    }
    // lo..hi inclusive.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool OneIn(int n) { return n > 0 && Below(n) == 0; }
    // An index into a list of `n`, the front of the list much more likely:
    // the smaller of two draws, twice over.
    int Skewed(int n) {
        const int a = Below(n);
        const int b = Below(n);
        const int c = Below(n);
        return std::min(a, std::min(b, c));
    }
    std::string_view Pick(std::span<const std::string_view> words) {
        return words[static_cast<std::size_t>(Below(static_cast<int>(words.size())))];
    }
    std::string_view PickSkewed(std::span<const std::string_view> words) {
        return words[static_cast<std::size_t>(Skewed(static_cast<int>(words.size())))];
    }

  private:
    std::uint32_t state_;
};

}  // namespace pawlodge::data_set
