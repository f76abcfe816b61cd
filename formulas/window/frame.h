#pragma once
// The catalogue routine frame: the one routine that every section of the
// solver runs, over the section's equation data. It talks to the window only
// through FrameHost, so it runs the same against the real window and against
// a recording fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

// What the routine uses of the solver window. Row and cell indexes are
// 0-based element indexes; `fieldSelection` values are 1-based rows.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    virtual int sectionIndex() const = 0;   // selected row of sectionList, -1 = none
    virtual int equationIndex() const = 0;  // selected row of equationList, -1 = none

    virtual std::string fieldText(int row) const = 0;
    // May re-enter the routine (the field's text-change handling) before it returns.
    virtual void setFieldText(int row, std::string_view text) = 0;

    // Out-of-range keys read as -1 and are never written.
    virtual std::int64_t fieldSelection(int key) const = 0;
    virtual void setFieldSelection(int key, std::int64_t row) = 0;

    virtual std::int64_t changeEventFlag() const = 0;
    virtual std::int64_t launchComplete() const = 0;

    virtual void setFormulaPicture(std::string_view name) = 0;
    virtual void fieldNum(std::int64_t n) = 0;

    virtual void setTitle(std::string_view text) = 0;
    virtual std::string title() const = 0;
    virtual void setTitleShadow(std::string_view text) = 0;
    virtual void setDescription(std::string_view text) = 0;
    virtual void setVarText(int row, std::string_view text) = 0;
    virtual void setUnitText(int row, std::string_view text) = 0;
    virtual void setAbbreviationCell(int row, int column, std::string_view text) = 0;
    virtual void setEquationExpression(std::string_view text) = 0;

    virtual void roundingMethod(float value) = 0;
};

// The equation key as every routine forms it: section row x 10 + equation
// row, -1 (first section, no equation row) read as 0. Other values are
// returned as they are; callers range-check before indexing.
int equationKey(int sectionRow, int equationRow);

// One call of a section's catalogue routine. A null section runs nothing.
void runCatalogueRoutine(const Section *section, FrameHost &host);

} // namespace velmora::formulas
