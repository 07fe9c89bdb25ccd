#pragma once

class QObject;

namespace kv {

struct DocumentKind;

// Shows each component of the kind's rights map (a widget or an action of the form, by object name)
// when the operator holds its item (HasRightsItem), and hides it when not. An administrator's form is
// left as it is; a component the form lacks is skipped. A failure shows "权限控制错误，原因是：" and its
// text in an error box captioned "错误".
void ApplyDocumentRights(QObject& form, const DocumentKind& kind);

} // namespace kv
