#include "formulas/window/frame.h"

#include "formulas/window/numbers.h"

namespace velmora::formulas {

int equationKey(int sectionRow, int equationRow)
{
    const int key = sectionRow * 10 + equationRow;
    return key == -1 ? 0 : key;
}

namespace {

void writeConstants(const Equation &eq, ConstantAt at, int key, FrameHost &host)
{
    for (const Constant &c : eq.constants) {
        if (c.at != at || c.row < 1 || c.row > 5)
            continue;
        // A constant row chosen as the unknown gets its solved value anyway.
        // Filling it would loop forever whenever that value shows as 0 or
        // "--" (both parse as 0): the result's write sets off a nested
        // rebuild, which finds the row at 0 and fills it again.
        if (host.fieldSelection(key) == c.row)
            continue;
        if (parseVal(host.fieldText(c.row - 1)) == 0.0)
            host.setFieldText(c.row - 1, c.text);
    }
}

void rebuild(const Section &section, const Equation &eq, int key, FrameHost &host)
{
    const int n = eq.rowsShown;
    host.fieldNum(n);
    writeConstants(eq, ConstantAt::AfterFieldNum, key, host);
    host.setTitle(eq.title);
    // The shadow repeats what the title label now shows, read back from it.
    host.setTitleShadow(host.title());
    writeConstants(eq, ConstantAt::AfterShadow, key, host);
    host.setDescription(eq.description);
    const int labelled = section.labelsOnlyForShownRows ? n : 5;
    for (int i = 0; i < labelled && i < 5; ++i)
        host.setVarText(i, eq.labels[static_cast<std::size_t>(i)]);
    for (int i = 0; i < labelled && i < 5; ++i)
        host.setUnitText(i, eq.units[static_cast<std::size_t>(i)]);
    for (int r = 0; r < 5; ++r)
        host.setAbbreviationCell(r, 0, eq.abbreviations[static_cast<std::size_t>(r)].abbreviation);
    for (int r = 0; r < 5; ++r)
        host.setAbbreviationCell(r, 1, eq.abbreviations[static_cast<std::size_t>(r)].meaning);
}

} // namespace

void runCatalogueRoutine(const Section *section, FrameHost &host)
{
    if (!section)
        return;
    const int key = equationKey(host.sectionIndex(), host.equationIndex());

    // A row that shows "--" (a result without a number, left standing when
    // another row became the unknown) is no number as an input either, and
    // "INF" stays infinite: read as 0 they would give an answer from a value
    // nobody entered.
    Rows rows{};
    for (int i = 0; i < 5; ++i) {
        const double v = rowValue(host.fieldText(i));
        rows[static_cast<std::size_t>(i)] = section->doublePrecision ? v : static_cast<double>(static_cast<float>(v));
    }

    double result = 0.0;
    const Equation *eq = equationAt(*section, host.equationIndex());
    if (eq) {
        host.setFormulaPicture(eq->picture);
        if (host.fieldSelection(key) == -1)
            host.setFieldSelection(key, eq->defaultUnknown > 0 ? eq->defaultUnknown : eq->rowsShown);

        if (host.changeEventFlag() == 1)
            rebuild(*section, *eq, key, host);
        else if (section->setsEquationExpression)
            host.setEquationExpression("Equation Expression");

        const std::int64_t unknown = host.fieldSelection(key);
        if (eq->solve && unknown >= 1 && unknown <= 5)
            result = eq->solve(static_cast<int>(unknown), rows);
    }

    if (section->waitsForLaunch && host.launchComplete() != 1)
        return;
    host.roundingMethod(static_cast<float>(result));
}

} // namespace velmora::formulas
