#pragma once

// What the band-grid analysis tests share: a member window of the terminal module on the demo company,
// its pickers answered, its dates set, its runs, the texts it sent and its cells by field.
#include <QDateEdit>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/MergedCellGrid.h"

#include "TillSteps.h"

namespace till {

// Ticks the entries whose text begins with one of the codes + "-" ("*": every one by "全选"), then OK.
inline void answerAreas(kvtest::ClientSession& session, const QStringList& codes)
{
    session.dialogs().onModal(QStringLiteral("TFrmAreaSel"), [codes](QWidget* dlg) {
        auto* list = dlg->findChild<kv::CheckListBox*>(QStringLiteral("SX1"));
        if (codes == QStringList{QStringLiteral("*")}) {
            dlg->findChild<QPushButton*>(QStringLiteral("btn1"))->click();
        } else {
            for (int i = 0; i < list->count(); ++i)
                for (const QString& code : codes)
                    if (list->item(i)->text().startsWith(code + QLatin1Char('-')))
                        list->item(i)->setCheckState(Qt::Checked); // as a click on its box
        }
        dlg->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
}

class Analysis {
public:
    Analysis(kvtest::ClientSession& client, const char* formClass) : session(client)
    {
        session.loadModule(QStringLiteral("TillSales"));
        form = session.openForm(s(formClass));
        grid = kv::widgetByName<kv::MergedCellGrid>(form, u"advs");
        sums = kv::widgetByName<kv::MergedCellGrid>(form, u"advsum");
        rows = dataSet(form, "CDS_Main");
    }
    void pickAreas(const char* box, const QStringList& codes)
    {
        answerAreas(session, codes);
        clickEditButton(form, QString::fromLatin1(box));
    }
    // Lists the warehouses found by the code, ticks that one and confirms.
    void pickWarehouse(const QString& code)
    {
        session.dialogs().onModal(QStringLiteral("TStorageSel"), [code](QWidget* dlg) {
            auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
            kv::setEditText(dlg, u"edtsp", code);
            kv::clickButton(dlg, u"RzBitBtn1");
            whenReady(
                dlg, [temp, code] { return temp->isActive() && temp->locate(QStringLiteral("storageID"), code); },
                [dlg, temp] {
                    temp->edit();
                    temp->fieldByName(u"sel").setString(QStringLiteral("1"));
                    temp->post();
                    kv::clickButton(dlg, u"RzBitBtn2");
                });
        });
        clickEditButton(form, u"cxButtonEdit4");
    }
    void pickProduct(const char* box, const QString& code)
    {
        session.dialogs().onModal(QStringLiteral("TProductSel"),
                                  [code](QWidget* dlg) { pickRow(dlg, QStringLiteral("ProductID"), code); });
        clickEditButton(form, QString::fromLatin1(box));
    }
    void setDates(const QString& from, const QString& to)
    {
        kv::widgetByName<QDateEdit>(form, u"RzDateTimeEdit1")->setDate(QDate::fromString(from, Qt::ISODate));
        kv::widgetByName<QDateEdit>(form, u"RzDateTimeEdit2")->setDate(QDate::fromString(to, Qt::ISODate));
    }
    void blankDate(const char* name)
    {
        auto* e = kv::widgetByName<QDateEdit>(form, QString::fromLatin1(name));
        e->setDate(e->minimumDate());
    }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    QStringList calls(const char* head) const
    {
        QStringList out;
        for (const QString& t : kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")))
            if (t.startsWith(s(head)))
                out << t;
        return out;
    }
    QStringList queries(const char* head) const
    {
        QStringList out;
        for (const QString& t : kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")))
            if (t.startsWith(s(head)))
                out << t;
        return out;
    }
    int column(const char* field) const { return rows->fieldByName(field).index() + 1; }
    // The detail row whose cells in the two fields read the two texts; -1 when none.
    int detailRow(const char* field1, const QString& text1, const char* field2, const QString& text2) const
    {
        for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
            if (!grid->isNode(r) && grid->cell(r, column(field1)) == text1 && grid->cell(r, column(field2)) == text2)
                return r;
        return -1;
    }
    QString cell(int row, const char* field) const { return grid->cell(row, column(field)); }
    // The first node row whose key cell in the field reads key + "_合计"; -1 when none.
    int node(const char* field, const QString& key) const
    {
        for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
            if (grid->isNode(r) && grid->cell(r, column(field)) == key + s("_合计"))
                return r;
        return -1;
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
    kv::MergedCellGrid* grid = nullptr;
    kv::MergedCellGrid* sums = nullptr;
    kv::DataSet* rows = nullptr;
};

} // namespace till
