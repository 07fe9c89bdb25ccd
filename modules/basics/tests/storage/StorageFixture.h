#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DataGrid.h"

namespace storagetest {

// The values of the first column of the answer, joined by ",", read through the session's own
// connection.
inline QString serverColumn(const QString& sql)
{
    kv::DataSet set;
    OpenServerQuery(sql, QString(), set);
    return kvtest::column(set, set.field(0).name());
}

// Runs statements on the server as a form would.
inline void serverRun(const QString& sql) { CallUpDateTableSTR(sql, QStringLiteral("0")); }

// Types into a data-aware edit as the operator does.
inline void type(QWidget* form, QStringView editor, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(form, editor);
    if (!edit)
        return;
    edit->setText(text);
    emit edit->textEdited(text);
}

// The shown values of a grid column, joined by ",".
inline QString gridColumn(QWidget* form, QStringView grid, const QString& field)
{
    auto* g = kv::widgetByName<kv::DataGrid>(form, grid);
    QStringList out;
    for (int row = 0; g && row < g->rowCount(); ++row)
        out << g->cellText(row, g->columnOfField(field));
    return out.join(u',');
}

// The warehouse picker of "增加调货仓库" (the button) lists, once its list has arrived, the codes it offers; it ticks
// pick and closes with OK.
inline void pickTransferWarehouse(kvtest::ClientSession& session, QWidget* form, QStringView button,
                                  const QString& pick, QStringList& offered)
{
    session.dialogs().onModal(QStringLiteral("TStorageSel"), [pick, &offered](QWidget* dlg) {
        auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
        auto* poll = new QTimer(dlg);
        QObject::connect(poll, &QTimer::timeout, dlg, [poll, temp, dlg, pick, &offered] {
            if (!temp->isActive())
                return;
            poll->stop();
            for (temp->first(); !temp->eof(); temp->next())
                offered << temp->fieldByName(u"storageID").asString().trimmed();
            if (temp->locate(QStringLiteral("storageID"), pick)) {
                temp->edit();
                temp->fieldByName(u"sel").setString(QStringLiteral("1"));
                temp->post();
            }
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        poll->start(10);
    });
    kv::clickButton(form, button);
}

} // namespace storagetest
