#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

namespace kv {
class Form;
}

namespace kvtest {

// The captions of the shown, enabled buttons of a form's toolbar, without those every state leaves
// enabled ("检索", "查找", "关闭").
QSet<QString> enabledCaptions(kv::Form* form, QStringView toolBar = u"ToolBar1");

// The captions of a space-separated UTF-8 list.
QSet<QString> captions(const char* spaceSeparated);

} // namespace kvtest
