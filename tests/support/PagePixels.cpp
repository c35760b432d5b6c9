/*
 * Compares rendered images pixel by pixel, ignoring alpha, except for the hash, which works on the
 * stored bytes. The row list and the bounding box both rest on one scan per row for its outermost
 * changed columns, so they agree on what counts as changed.
 */
#include "support/PagePixels.h"

#include <QHash>
#include <optional>

namespace qelmora::testing {

namespace {
// Only the page's pixel is masked, so the callback must return a colour whose top byte is zero;
// 0xff000000 for black would count as a change everywhere.
bool changed(const QImage& page, const ColorBefore& before, int x, int y)
{
    return (page.pixel(x, y) & 0xffffffu) != before(x, y);
}

// The first and the last changed column of the row.
std::optional<std::pair<int, int>> changedColumns(const QImage& page, const ColorBefore& before, int y)
{
    int first = 0;
    while (first < page.width() && !changed(page, before, first, y))
        ++first;
    if (first == page.width())
        return std::nullopt;
    int last = page.width() - 1;
    // Needs no lower bound: the column found above is changed, so the scan stops there at the
    // latest.
    while (!changed(page, before, last, y))
        --last;
    return std::pair{first, last};
}
} // namespace

std::size_t frameHash(const QImage& image)
{
    return qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
}

std::vector<int> rowsChangedFrom(const QImage& page, const ColorBefore& before)
{
    std::vector<int> rows;
    for (int y = 0; y < page.height(); ++y)
        if (changedColumns(page, before, y))
            rows.push_back(y);
    return rows;
}

QRect areaChangedFrom(const QImage& page, const ColorBefore& before)
{
    // Starts null, and uniting with a null rectangle gives the other one. Columns 2 to 5 on row 1
    // and 4 to 9 on row 3 give the corners (2, 1) and (9, 3), both inside the box.
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        if (const auto columns = changedColumns(page, before, y))
            area |= QRect(QPoint(columns->first, y), QPoint(columns->second, y));
    return area;
}

std::string firstDifference(const QImage& got, const QImage& want, const QRegion& ignored)
{
    if (got.size() != want.size())
        return "the images differ in size";
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const QRgb wanted = want.pixel(x, y) & 0xffffffu;
            const QRgb seen = got.pixel(x, y) & 0xffffffu;
            if (seen != wanted && !ignored.contains(QPoint(x, y)))
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                       QString::number(seen, 16).toStdString() + " instead of " +
                       QString::number(wanted, 16).toStdString();
        }
    }
    return {};
}

} // namespace qelmora::testing
