// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_readings.h"

#include <algorithm>
#include <iterator>

namespace reference {

namespace {

constexpr std::size_t kCatalogueSize = std::size(ReferenceCatalogue);
constexpr ItemIndex kNoItem = kCatalogueSize;
// The digits' sub-menus stand in "Числа"; the rows, columns and diagonals
// have menus of their own.
constexpr std::string_view kDigitsMenu = "N3";
constexpr std::string_view kTotalMenus[] = {"N4", "N5", "N6"};

// A digit's sub-menu: "Характеристика" opens <digit>c.txt, each other item
// <digit><count>.txt, and the last of them covers every higher count too.
struct DigitItems {
    ItemIndex submenu = kNoItem;
    ItemIndex characteristic = kNoItem;
    std::array<ItemIndex, 10> byCount{};
    int lastCount = -1;
};

constexpr int digitOfSubmenu(const CatalogueEntry &entry)
{
    return entry.isSubmenu && entry.parent == kDigitsMenu ? entry.caption[0] - '0' : 0;
}

constexpr std::array<DigitItems, 9> makeDigitItems()
{
    std::array<DigitItems, 9> digits{};
    for (DigitItems &items : digits)
        items.byCount.fill(kNoItem);
    int digit = 0;
    for (ItemIndex i = 0; i < kCatalogueSize; ++i) {
        const CatalogueEntry &entry = ReferenceCatalogue[i];
        if (entry.isSubmenu) {
            digit = digitOfSubmenu(entry);
            if (digit > 0)
                digits[static_cast<std::size_t>(digit - 1)].submenu = i;
            continue;
        }
        if (digit == 0 || entry.parent != ReferenceCatalogue[digits[static_cast<std::size_t>(digit - 1)].submenu].component)
            continue;
        DigitItems &items = digits[static_cast<std::size_t>(digit - 1)];
        const char kind = fileName(entry.tail)[1];
        if (kind == 'c') {
            items.characteristic = i;
        } else {
            const int count = kind - '0';
            items.byCount[static_cast<std::size_t>(count)] = i;
            items.lastCount = count > items.lastCount ? count : items.lastCount;
        }
    }
    return digits;
}

constexpr std::array<DigitItems, 9> kDigitItems = makeDigitItems();

constexpr bool digitMenusComplete()
{
    for (const DigitItems &items : kDigitItems) {
        if (items.submenu == kNoItem || items.characteristic == kNoItem || items.lastCount < 0)
            return false;
        if (!ReferenceCatalogue[items.byCount[static_cast<std::size_t>(items.lastCount)]].caption.ends_with("и более"))
            return false;
    }
    return true;
}
static_assert(digitMenusComplete(), "every digit has a characteristic and a last item \"... и более\"");

constexpr ItemIndex resolve(const DigitItems &items, int count)
{
    if (count >= items.lastCount)
        return items.byCount[static_cast<std::size_t>(items.lastCount)];
    const ItemIndex item = items.byCount[static_cast<std::size_t>(count)];
    return item != kNoItem ? item : items.characteristic;
}

// The rule worked out once for the counts up to one past the highest that
// has an item: every higher count reads as that one.
constexpr int kCountsResolved = 8;

constexpr std::array<std::array<ItemIndex, kCountsResolved>, 9> makeReadingByCount()
{
    std::array<std::array<ItemIndex, kCountsResolved>, 9> table{};
    for (std::size_t digit = 0; digit < table.size(); ++digit) {
        for (int count = 0; count < kCountsResolved; ++count)
            table[digit][static_cast<std::size_t>(count)] = resolve(kDigitItems[digit], count);
    }
    return table;
}

constexpr bool countsAllResolved()
{
    for (const DigitItems &items : kDigitItems) {
        if (items.lastCount >= kCountsResolved - 1)
            return false;
    }
    return true;
}
static_assert(countsAllResolved(), "a higher count than any item names reads as the last resolved one");

constexpr std::array<std::array<ItemIndex, kCountsResolved>, 9> kReadingByCount = makeReadingByCount();

constexpr bool inTotalMenus(const CatalogueEntry &entry)
{
    for (const std::string_view menu : kTotalMenus) {
        if (!entry.isSubmenu && entry.parent == menu)
            return true;
    }
    return false;
}

// Each row, column and diagonal item names its digits in its caption
// ("Первая - 1, 4, 7 - ..."): the one that names a total's digits is its item.
constexpr std::array<ItemIndex, 8> makeTotalItems()
{
    std::array<ItemIndex, 8> items{};
    items.fill(kNoItem);
    for (std::size_t t = 0; t < chart::kTotals.size(); ++t) {
        const auto &d = chart::kTotals[t].digits;
        const char listed[] = {char('0' + d[0]), ',', ' ', char('0' + d[1]), ',', ' ', char('0' + d[2])};
        const std::string_view digits(listed, sizeof listed);
        for (ItemIndex i = 0; i < kCatalogueSize; ++i) {
            if (inTotalMenus(ReferenceCatalogue[i]) && ReferenceCatalogue[i].caption.find(digits) != std::string_view::npos)
                items[t] = i;
        }
    }
    return items;
}

constexpr std::array<ItemIndex, 8> kTotalItems = makeTotalItems();

// The same items in menu order.
constexpr std::array<ItemIndex, 8> makeTotalsInMenuOrder()
{
    std::array<ItemIndex, 8> items{};
    std::size_t next = 0;
    for (ItemIndex i = 0; i < kCatalogueSize && next < items.size(); ++i) {
        if (inTotalMenus(ReferenceCatalogue[i]))
            items[next++] = i;
    }
    return items;
}

constexpr std::array<ItemIndex, 8> kTotalsInMenuOrder = makeTotalsInMenuOrder();

constexpr bool totalItemsComplete()
{
    for (const ItemIndex item : kTotalItems) {
        bool inMenus = false;
        for (const ItemIndex listed : kTotalsInMenuOrder)
            inMenus = inMenus || listed == item;
        if (item == kNoItem || !inMenus)
            return false;
    }
    return true;
}
static_assert(totalItemsComplete(), "every row, column and diagonal has an item that names its digits");

} // namespace

ItemIndex digitReading(int digit, int count)
{
    const auto &byCount = kReadingByCount[static_cast<std::size_t>(digit - 1)];
    return byCount[static_cast<std::size_t>(std::clamp(count, 0, kCountsResolved - 1))];
}

ItemIndex totalReading(chart::TotalIndex total)
{
    return kTotalItems[static_cast<std::size_t>(total)];
}

std::optional<Readings> chartReadings(const chart::Chart &chart)
{
    if (!chart.ok())
        return std::nullopt;
    Readings readings{};
    for (std::size_t digit = 0; digit < 9; ++digit)
        readings[digit] = kReadingByCount[digit][std::min<std::size_t>(chart.counts[digit], kCountsResolved - 1)];
    for (std::size_t i = 0; i < kTotalsInMenuOrder.size(); ++i)
        readings[9 + i] = kTotalsInMenuOrder[i];
    return readings;
}

std::string readingCaption(ItemIndex item)
{
    const CatalogueEntry &entry = ReferenceCatalogue[item];
    for (const DigitItems &digit : kDigitItems) {
        const CatalogueEntry &submenu = ReferenceCatalogue[digit.submenu];
        if (entry.parent == submenu.component)
            return std::string(submenu.caption) + ": " + std::string(entry.caption);
    }
    return std::string(entry.caption);
}

} // namespace reference
