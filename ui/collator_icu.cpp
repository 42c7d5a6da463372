// Name order through ICU: British English rules (ICU's root rules where no
// British tailoring is installed), with punctuation ignored at the first level.

#include <unicode/ucol.h>

#include <array>
#include <memory>
#include <string>

#include "ui/collator.h"
#include "ui/cp1252.h"

namespace pawlodge {
namespace {

// The UTF-16 form of a Windows-1252 text, on the stack for names of ordinary
// length. Every Windows-1252 character is one UTF-16 unit.
class Utf16Name {
  public:
    explicit Utf16Name(std::string_view text) : length_(static_cast<int32_t>(text.size())) {
        UChar* out = local_.data();
        if (text.size() > local_.size()) {
            heap_.resize(text.size());
            out = heap_.data();
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            out[i] = static_cast<UChar>(Cp1252ToCodePoint(static_cast<unsigned char>(text[i])));
        }
        data_ = out;
    }
    const UChar* data() const { return data_; }
    int32_t length() const { return length_; }

  private:
    std::array<UChar, 128> local_;
    std::u16string heap_;
    const UChar* data_ = nullptr;
    int32_t length_;
};

class IcuNameCollator : public Collator {
  public:
    explicit IcuNameCollator(UCollator* collator) : collator_(collator) {}
    ~IcuNameCollator() override { ucol_close(collator_); }
    IcuNameCollator(const IcuNameCollator&) = delete;
    IcuNameCollator& operator=(const IcuNameCollator&) = delete;

    int Compare(std::string_view a, std::string_view b) const override {
        const Utf16Name left(a);
        const Utf16Name right(b);
        return ucol_strcoll(collator_, left.data(), left.length(), right.data(), right.length());
    }

  private:
    UCollator* collator_;
};

// Used only when ICU has no collation data at all: plain byte order.
class ByteCollator : public Collator {
  public:
    int Compare(std::string_view a, std::string_view b) const override { return a.compare(b); }
};

UCollator* OpenCollator(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale, &status);  // a fallback warning is fine
    if (U_FAILURE(status)) {
        return nullptr;
    }
    ucol_setStrength(collator, UCOL_TERTIARY);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

}  // namespace

std::unique_ptr<Collator> MakeNameCollator() {
    UCollator* collator = OpenCollator("en_GB");
    if (collator == nullptr) {
        collator = OpenCollator("");
    }
    if (collator == nullptr) {
        return std::make_unique<ByteCollator>();
    }
    return std::make_unique<IcuNameCollator>(collator);
}

}  // namespace pawlodge
