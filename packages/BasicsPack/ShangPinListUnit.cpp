/*
 * Supplies an empty captioned form and registers its class by name, which lets Tmain::N1Click
 * create it through the class registry.
 */
#include "ShangPinListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {
int g_shangPinListUnitCount = 0;
}

TShangPinList::TShangPinList(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("ShangPinList"));
    setCaption(QStringLiteral("商品目录"));
    resize(870, 500);
}

void ShangPinListUnitInitialize()
{
    if (g_shangPinListUnitCount++ == 0)
        kv::registerClass<TShangPinList>();
}

void ShangPinListUnitFinalize()
{
    // The first test keeps a finalise without a matching initialise from taking the count below
    // zero.
    if (g_shangPinListUnitCount > 0 && --g_shangPinListUnitCount == 0)
        kv::unregisterClass(QStringLiteral("TShangPinList"), &TShangPinList::staticMetaObject);
}
