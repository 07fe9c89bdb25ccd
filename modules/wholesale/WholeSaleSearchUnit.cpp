/*
 * Keeps the one search window the wholesale forms share: opening hands the caller's context to the
 * module's instance and shows the window it returns for the bill kind, closing passes on the
 * owner's name.
 */
#include "WholeSaleSearchUnit.h"

namespace {

TDocSearchInstance<TWholeSaleSearch> Instance;

} // namespace

TWholeSaleSearch::TWholeSaleSearch() : TBDSearches(QStringLiteral("WholeSaleSearch"), WholeSaleSearchVariant()) {}

TWholeSaleSearch::~TWholeSaleSearch() = default;

void OpenWholeSaleSearch(const QString& billKindName, const TDocSearchContext& context)
{
    ShowBDSearches(Instance.open(context), billKindName);
}

void CloseWholeSaleSearchFor(const QString& owner) { Instance.closeFor(owner); }
