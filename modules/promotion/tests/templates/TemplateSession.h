#pragma once

#include <functional>

#include <QString>

#include "kv/testsupport/ClientSession.h"

#include "PromotionForm.h"

class QWidget;

namespace kv {
class Form;
}

// The template editor opened from the module library on a fresh demo server; closed at the end.
struct TemplateSession : PromotionForm {
    explicit TemplateSession(const kvtest::ClientSessionOptions& options)
        : PromotionForm(options, QStringLiteral("TfrmMakeExpression"))
    {
    }

    // A new template with its code and kind typed, the condition editor opened on its script by a
    // double click and driven by drive.
    void newTemplate(const QString& code, const QString& kind);
    void editScript(std::function<void(QWidget*)> drive);
    QString field(const char* name) const; // of the current template row
};

// In the condition editor: a click on the parameter item of that description.
void clickParameter(QWidget* editor, const QString& description);
// In the condition editor: "检查语法", the test values typed in the check in order, its "检查语法".
void checkScript(kvtest::ClientSession& client, QWidget* editor, const QStringList& values, const QString& answer);
