// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_readings.h"

#include <algorithm>
#include <iterator>

namespace reference {

namespace {

// The catalogue's entry count, used both as the loop bound and as the sentinel below.
constexpr std::size_t kCatalogueSize = std::size(ReferenceCatalogue);
// One past the last valid index, so it can never name a real item and marks "nothing found".
constexpr ItemIndex kNoItem = kCatalogueSize;

// The rule worked out once for the counts up to one past the highest that
// an item names: every higher count reads as that one.
constexpr int kCountsResolved = 8;

// What one digit resolves to: its sub-menu, its characteristic, and the item for each count from 0
// to kCountsResolved - 1.
struct DigitItems {
    ItemIndex submenu = kNoItem;
    ItemIndex characteristic = kNoItem;
    std::array<ItemIndex, kCountsResolved> byCount{};
};

// Worked out at compile time from the catalogue. For digit 4, count(4,0) fills slot 0, count(4,1)
// fills slot 1, and countAndAbove(4,2) fills slots 2 to 7; for digit 1, slot 0 stays empty until
// the pass below.
constexpr std::array<DigitItems, 9> makeDigitItems()
{
    std::array<DigitItems, 9> digits{};
    for (DigitItems &items : digits)
        items.byCount.fill(kNoItem);
    for (ItemIndex i = 0; i < kCatalogueSize; ++i) {
        const Meaning &meaning = ReferenceCatalogue[i].meaning;
        if (meaning.digit < 1 || meaning.digit > 9)
            continue;
        DigitItems &items = digits[static_cast<std::size_t>(meaning.digit - 1)];
        switch (meaning.kind) {
        case Kind::DigitMenu: items.submenu = i; break;
        case Kind::Characteristic: items.characteristic = i; break;
        case Kind::Count:
            // A plain count fills only its own slot and breaks; an andAbove count runs on to the
            // end of the array. A count of 8 or more would fill no slot.
            for (int count = meaning.count; count < kCountsResolved; ++count) {
                items.byCount[static_cast<std::size_t>(count)] = i;
                if (!meaning.andAbove)
                    break;
            }
            break;
        default: break;
        }
    }
    // A count that no item names ("no ones", "no nines") reads as what the
    // digit stands for.
    for (DigitItems &items : digits)
        std::replace(items.byCount.begin(), items.byCount.end(), kNoItem, items.characteristic);
    return digits;
}

constexpr std::array<DigitItems, 9> kDigitItems = makeDigitItems();

// Checked in the static_assert below, so a catalogue that breaks this rule does not compile.
constexpr bool digitMenusComplete()
{
    for (const DigitItems &items : kDigitItems) {
        if (items.submenu == kNoItem || items.characteristic == kNoItem)
            return false;
        // The last count resolved must come from an item that covers every
        // count above it.
        const ItemIndex last = items.byCount[kCountsResolved - 1];
        // If the last slot fell back to the characteristic, or came from a plain count, then
        // clamping higher counts into it in digitReading would give the wrong text.
        if (last == items.characteristic || !ReferenceCatalogue[last].meaning.andAbove)
            return false;
    }
    return true;
}
static_assert(digitMenusComplete(),
              "every digit has a sub-menu, a characteristic and an item for its count and above");

// Pairwise and quadratic, but it runs only at compile time. For example, countAndAbove(1,6)
// followed by count(1,7) would fail, because the first already covers 7.
constexpr bool countsNamedOnce()
{
    for (ItemIndex i = 0; i < kCatalogueSize; ++i) {
        for (ItemIndex j = i + 1; j < kCatalogueSize; ++j) {
            const Meaning &a = ReferenceCatalogue[i].meaning;
            const Meaning &b = ReferenceCatalogue[j].meaning;
            if (a.kind == Kind::Count && b.kind == Kind::Count && a.digit == b.digit
                && (a.count == b.count || (a.andAbove && b.count > a.count) || (b.andAbove && a.count > b.count)))
                return false;
        }
    }
    return true;
}
static_assert(countsNamedOnce(), "no two items of a digit cover the same count");

// Each row, column and diagonal's item, in chart::kTotals order.
constexpr std::array<ItemIndex, 8> makeTotalItems()
{
    // Indexed by each item's own line. A repeated line overwrites an earlier one, which
    // totalItemsComplete catches: eight lines filling all eight slots leaves no room for a
    // duplicate.
    std::array<ItemIndex, 8> items{};
    items.fill(kNoItem);
    for (ItemIndex i = 0; i < kCatalogueSize; ++i) {
        const Meaning &meaning = ReferenceCatalogue[i].meaning;
        if (meaning.kind == Kind::Line)
            items[static_cast<std::size_t>(meaning.line)] = i;
    }
    return items;
}

constexpr std::array<ItemIndex, 8> kTotalItems = makeTotalItems();

// The same items in menu order.
constexpr std::array<ItemIndex, 8> makeTotalsInMenuOrder()
{
    std::array<ItemIndex, 8> items{};
    items.fill(kNoItem);
    std::size_t next = 0;
    // The next < size guard keeps a ninth Line entry from writing past the array.
    for (ItemIndex i = 0; i < kCatalogueSize && next < items.size(); ++i) {
        if (ReferenceCatalogue[i].meaning.kind == Kind::Line)
            items[next++] = i;
    }
    return items;
}

constexpr std::array<ItemIndex, 8> kTotalsInMenuOrder = makeTotalsInMenuOrder();

constexpr bool totalItemsComplete()
{
    std::size_t lines = 0;
    for (ItemIndex i = 0; i < kCatalogueSize; ++i)
        lines += ReferenceCatalogue[i].meaning.kind == Kind::Line;
    return lines == kTotalItems.size()
        && std::find(kTotalItems.begin(), kTotalItems.end(), kNoItem) == kTotalItems.end();
}
static_assert(totalItemsComplete(), "every row, column and diagonal has exactly one item");

// Returns the first entry of that kind, or kNoItem if there is none.
constexpr ItemIndex findText(Kind kind)
{
    for (ItemIndex i = 0; i < kCatalogueSize; ++i) {
        if (ReferenceCatalogue[i].meaning.kind == kind)
            return i;
    }
    return kNoItem;
}

static_assert(findText(Kind::NoChart) != kNoItem && findText(Kind::Theory) != kNoItem
                  && findText(Kind::Marriage) != kNoItem && findText(Kind::WholeDocument) != kNoItem,
              "the texts of their own are all in the catalogue");

} // namespace

// Expects digit 1..9. The count is clamped: a negative count reads as 0, and 12 reads as slot 7.
// For example, digit 5 with count 4 gives countAndAbove(5,3).
ItemIndex digitReading(int digit, int count)
{
    const auto &byCount = kDigitItems[static_cast<std::size_t>(digit - 1)].byCount;
    return byCount[static_cast<std::size_t>(std::clamp(count, 0, kCountsResolved - 1))];
}

ItemIndex totalReading(chart::TotalIndex total)
{
    return kTotalItems[static_cast<std::size_t>(total)];
}

ItemIndex textItem(Kind kind)
{
    return findText(kind);
}

// The first nine entries depend on the chart's counts. The last eight are the same for every chart
// and follow the catalogue's menu order, not kTotals order.
std::optional<Readings> chartReadings(const chart::Chart &chart)
{
    if (!chart.ok())
        return std::nullopt;
    Readings readings{};
    for (std::size_t digit = 0; digit < 9; ++digit)
        readings[digit] = digitReading(static_cast<int>(digit) + 1, chart.counts[digit]);
    for (std::size_t i = 0; i < kTotalsInMenuOrder.size(); ++i)
        readings[9 + i] = kTotalsInMenuOrder[i];
    return readings;
}

std::string readingCaption(ItemIndex item)
{
    // A digit's item takes its sub-menu caption as a prefix, for example count(1,6) gives "1 -
    // характер: Шесть и более".
    const CatalogueEntry &entry = ReferenceCatalogue[item];
    const int digit = entry.meaning.digit;
    if (digit < 1 || digit > 9)
        return std::string(entry.caption);
    const CatalogueEntry &submenu = ReferenceCatalogue[kDigitItems[static_cast<std::size_t>(digit - 1)].submenu];
    return std::string(submenu.caption) + ": " + std::string(entry.caption);
}

std::string failureMessage(const chart::Chart &chart)
{
    return withFullStop(chart.errorMessage());
}

// "ошибка" ends in a UTF-8 byte of 0x80 or above, so it gets a full stop. A text ending in ".",
// "!" or ")" sorts at or below "." and is left as it is.
std::string withFullStop(std::string message)
{
    // A character beyond ASCII ends in a byte above any ASCII one, as it
    // sorts after "." as a whole.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

std::string failureExplanation(const chart::Chart &chart)
{
    // "-" marks the case where the third working number is negative. Any other failure quotes the
    // offending sign, or an empty one when failedText holds nothing.
    if (chart.failedText == "-") {
        return "У этой даты квадрата нет: третье рабочее число выходит отрицательным, "
               "а знак минуса — не цифра.";
    }
    return "У этой даты квадрата нет: в записи даты стоит знак «" + chart.failedText.value_or(std::string())
        + "», а квадрат составляется только из цифр; дата должна быть записана как дд.ММ.гггг.";
}

} // namespace reference
