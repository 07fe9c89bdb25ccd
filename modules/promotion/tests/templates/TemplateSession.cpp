/*
 * Carries out the operator's steps in the template editor and the dialogs it opens. Those dialogs
 * are modal, so a handler is registered first and the click that opens the dialog comes last; the
 * handler then runs while that click is still in progress. Scripts nest this way: editScript
 * drives the editor, and checkScript, called from its callback, drives the check.
 */
#include "TemplateSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"

using namespace kvtest::FormSteps;

// Leaves the form in its editing state with nothing saved, which editScript needs.
void TemplateSession::newTemplate(const QString& code, const QString& kind)
{
    clickCaption(form, QStringLiteral("新增"));
    type(form, u"edtCode", code);
    type(form, u"edtBaseCode", kind);
}

void TemplateSession::editScript(std::function<void(QWidget*)> drive)
{
    // The editor loads its parameters once shown; the operator meets it with both groups listed.
    client.dialogs().onModal(QStringLiteral("TfrmMakeCondition"), [drive = std::move(drive)](QWidget* editor) {
        whenReady(
            editor,
            [editor] {
                return kv::widgetByName<QListWidget>(editor, u"lbVipFields")->count() > 0
                       && kv::widgetByName<QListWidget>(editor, u"lbPosFields")->count() > 0;
            },
            [drive, editor] { drive(editor); });
    });
    // The double click goes to the viewport, the child widget that receives a text edit's mouse
    // events.
    auto* memo = kv::widgetByName<QPlainTextEdit>(form, u"memExpression");
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->viewport()->rect().center());
}

// Reads the form's own data set, so values not yet saved are seen too.
QString TemplateSession::field(const char* name) const
{
    return dataSet(form, "ADS_Expression")->fieldByName(name).asString();
}

void clickParameter(QWidget* editor, const QString& description)
{
    for (auto* list : editor->findChildren<QListWidget*>())
        for (QListWidgetItem* item : list->findItems(description, Qt::MatchExactly)) {
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            // Stops at the first match, so one call inserts one parameter.
            return;
        }
    ADD_FAILURE() << "no parameter " << description.toStdString();
}

void checkScript(kvtest::ClientSession& client, QWidget* editor, const QStringList& values, const QString& answer)
{
    client.dialogs().onModal(QStringLiteral("TfrmMakeCheck"), [&client, values, answer](QWidget* check) {
        for (int i = 0; i < values.size(); ++i) {
            // Fields are numbered from 1: values.at(0) goes into Edit1.
            auto* edit = kv::widgetByName<QLineEdit>(check, QStringLiteral("Edit%1").arg(i + 1));
            if (edit == nullptr)
                return;
            edit->setFocus();
            edit->setText(values.at(i));
            // Setting the text from code does not emit this signal, so the end of typing is
            // reported by hand.
            Q_EMIT edit->editingFinished();
        }
        client.dialogs().answer(kv::mrOk, answer);
        clickCaption(check, QStringLiteral("检查语法"));
        // A check that failed stays open until cancelled.
        if (static_cast<kv::Form*>(check)->modalResult() == kv::mrNone)
            clickCaption(check, QStringLiteral("取消"));
    });
    clickCaption(editor, QStringLiteral("检查语法"));
}
