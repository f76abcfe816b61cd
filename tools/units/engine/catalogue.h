#pragma once
// What the unit converter offers to choose: the categories, the entries of
// each category's unit list with their unit codes, and the rows of the hidden
// unit picker, whose row index is its unit code. An entry's row in its list is
// the grid row in which the conversion writes that unit, so empty entries
// stand where the grid has a gap.

#include <span>
#include <string_view>

namespace velmora::units {

struct Entry {
    const char *text; // "" for an empty row, which has no code
    const char *code; // "" for an empty row
};

struct Category {
    const char *name; // "" for the empty row of the category list
    std::span<const Entry> entries;
    bool hidesValueField = false; // "Constants & Data" shows tables, not a conversion
};

// The category list's rows, in order (row 9 is the empty row).
std::span<const Category> categories();

// The category of that name, nullptr for none.
const Category *categoryNamed(std::string_view name);

// The unit code of an entry text, "" for an empty or unknown text.
std::string_view codeOfEntry(std::string_view text);

// The hidden picker's 63 rows; row i stands for the code i.
std::span<const char *const> pickerRows();

} // namespace velmora::units
