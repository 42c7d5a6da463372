/*
 * Puts together the text lines of the cat list and the people list from a ListedClient. The mobile
 * and address helpers are templates over their output, so the same code fills a ListLine, which
 * cuts at its limit, or a WholeText, which grows. For the cat list, the slot masks and the tail
 * can be made once per owner; ComposeCatListLine then joins them for each cat. The views returned
 * point into the caller's ListLine and hold only until it is changed.
 */
#include "sheets/client_list_lines.h"

namespace pawlodge {

namespace {

// Gathers a whole text for the functions that give one.
class WholeText {
  public:
    void Add(std::string_view text) { text_ += text; }
    void Add(char c) { text_ += c; }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

// Without "::" find gives npos and substr keeps the whole text. "123::home" adds "Mob:123";
// "::home" adds nothing, and the caller's commas still stand.
template <typename Out>
void AddMobilePart(Out& out, const ListedClient& client) {
    const std::string_view number = client.mobile.substr(0, client.mobile.find("::"));
    if (number.size() >= 2) {
        out.Add("Mob:");
        out.Add(number);
    }
}

template <typename Out>
void AddAddressPart(Out& out, const ListedClient& client) {
    bool first = true;
    for (const std::string_view line : client.address) {
        if (line.empty()) {
            continue;
        }
        // The flag falls only once a line is written, so "A", "", "B" gives "A,B" with no doubled
        // comma.
        if (!first) {
            out.Add(',');
        }
        out.Add(line);
        first = false;
    }
}

// The names of the slots in `cats` (bit j: slot j), each followed by a ","
// whenever the next slot holds a name.
void AddOtherCats(ListLine& line, const std::array<std::string_view, kCatSlots>& names,
                  unsigned cats, const CatSlots& slots) {
    for (std::size_t j = 0; j < kCatSlots; ++j) {
        if ((cats & (1u << j)) == 0) {
            continue;
        }
        line.Add(names[j]);
        // This asks about all named slots, not just those in `cats`: for Tom, Max, Tom with only
        // Max in `cats`, Max still gets a comma because slot 2 is named.
        if (j + 1 < kCatSlots && (slots.named & (1u << (j + 1))) != 0) {
            line.Add(',');
        }
    }
}

}  // namespace

// A slot counts as its own namesake. Numbers 0, 1, 0, -1, -1, -1 give named = 7 and sameName = 5,
// 2, 5, 0, 0, 0.
CatSlots CatSlotsOf(const std::array<int, kCatSlots>& nameNumbers) {
    CatSlots slots;
    for (std::size_t i = 0; i < kCatSlots; ++i) {
        if (nameNumbers[i] < 0) {
            continue;
        }
        slots.named |= static_cast<std::uint8_t>(1u << i);
        for (std::size_t j = 0; j < kCatSlots; ++j) {
            if (nameNumbers[j] == nameNumbers[i]) {
                slots.sameName[i] |= static_cast<std::uint8_t>(1u << j);
            }
        }
    }
    return slots;
}

// Numbers each name by the first slot holding exactly the same text: Tom, Max, Tom gives 0, 1, 0.
// The search reaches slot i itself at the latest, so only empty names keep -1.
CatSlots CatSlotsOf(const std::array<std::string_view, kCatSlots>& names) {
    std::array<int, kCatSlots> numbers{};
    for (std::size_t i = 0; i < kCatSlots; ++i) {
        numbers[i] = -1;
        for (std::size_t j = 0; j <= i && !names[i].empty(); ++j) {
            if (names[j] == names[i]) {
                numbers[i] = static_cast<int>(j);
                break;
            }
        }
    }
    return CatSlotsOf(numbers);
}

// The tail's own cut at 110 never shows in a finished line, since at least ", " comes before it
// there.
void AddCatListTail(ListLine& out, const ListedClient& owner) {
    out.Add("   (");
    out.Add(owner.firstName);
    out.Add(' ');
    out.Add(owner.surname);
    out.Add(")  ");
    out.Add(owner.telephone);
    out.Add(",  ");
    AddMobilePart(out, owner);
    out.Add(", ");
    AddAddressPart(out, owner);
    out.Add(" {");
    out.Add(owner.vet);
    out.Add('}');
}

std::string_view ComposeCatListLine(ListLine& line, std::size_t slot,
                                    const std::array<std::string_view, kCatSlots>& names,
                                    const CatSlots& slots, std::string_view tail) {
    line.Clear();
    line.Add(names[slot]);
    line.Add(", ");
    // sameName includes the slot itself, so the mask drops this cat along with its namesakes.
    // `tail` must not be a view of `line`, which was cleared above.
    AddOtherCats(line, names, slots.named & ~static_cast<unsigned>(slots.sameName[slot]), slots);
    line.Add(tail);
    return line.View();
}

std::string_view ComposePeopleListLine(ListLine& line, const ListedClient& client) {
    line.Clear();
    line.Add(client.surname);
    line.Add(' ');
    line.Add(client.firstName);
    line.Add("   (");
    bool first = true;
    for (const std::string_view name : client.catName) {
        if (name.empty()) {
            continue;
        }
        if (!first) {
            line.Add(',');
        }
        line.Add(name);
        first = false;
    }
    line.Add(") ");
    line.Add(client.telephone);
    line.Add(", ");
    AddMobilePart(line, client);
    line.Add(", ");
    AddAddressPart(line, client);
    line.Add(" {");
    line.Add(client.vet);
    line.Add('}');
    return line.View();
}

std::string MobilePart(const ListedClient& client) {
    WholeText out;
    AddMobilePart(out, client);
    return out.Take();
}

std::string AddressPart(const ListedClient& client) {
    WholeText out;
    AddAddressPart(out, client);
    return out.Take();
}

std::string CatListLine(std::string_view catName, const ListedClient& owner) {
    ListLine tail;
    AddCatListTail(tail, owner);
    // The owner's slot of this cat; a name the owner lacks goes in front of
    // all the owner's cats.
    std::array<std::string_view, kCatSlots> names = owner.catName;
    CatSlots slots = CatSlotsOf(names);
    std::size_t slot = kCatSlots;
    // The first match is enough: slots with equal names have equal masks and so give the same
    // line.
    for (std::size_t j = 0; j < kCatSlots && slot == kCatSlots; ++j) {
        if (!names[j].empty() && names[j] == catName) {
            slot = j;
        }
    }
    ListLine line;
    if (slot < kCatSlots) {
        // The text is copied because the view points into the local `line`.
        return std::string(ComposeCatListLine(line, slot, names, slots, tail.View()));
    }
    line.Add(catName);
    line.Add(", ");
    AddOtherCats(line, names, slots.named, slots);
    line.Add(tail.View());
    return std::string(line.View());
}

std::string PeopleListLine(const ListedClient& client) {
    ListLine line;
    return std::string(ComposePeopleListLine(line, client));
}

}  // namespace pawlodge
