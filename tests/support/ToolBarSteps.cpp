/*
 * Turns tool bar captions into sets, so a test can compare the buttons in use with a short written
 * list in any order.
 */
#include "kv/testsupport/ToolBarSteps.h"

#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/ToolBar.h"

namespace kvtest {

QSet<QString> enabledCaptions(kv::Form* form, QStringView toolBar)
{
    static const QSet<QString> unchanged = {QStringLiteral("检索"), QStringLiteral("查找"), QStringLiteral("关闭")};
    QSet<QString> shown;
    // isHidden looks at the button's own state, so buttons still count while their form is not
    // shown.
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, toolBar)->findChildren<QToolButton*>())
        if (b->isEnabled() && !b->isHidden() && !unchanged.contains(b->text()))
            shown << b->text();
    return shown;
}

QSet<QString> captions(const char* spaceSeparated)
{
    const QStringList names = QString::fromUtf8(spaceSeparated).split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(names.begin(), names.end());
}

} // namespace kvtest
