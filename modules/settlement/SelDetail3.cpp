/*
 * Lists a party's documents from a view named by the caller, with a check box that narrows the
 * list to rows whose JieSuanWay is 1. PartyName, PartyCode and SourceView must be set before
 * showing; the search then opens cds, puts a definite value into sel and applies the filter. The
 * check box and the search both set that filter, so its state holds whichever is used first. The
 * final check looks past the filter, and after mrOk the caller reads the ticks from cds.
 */
#include "SelDetail3.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementDialogs.h"

TfrmSelDetail3::TfrmSelDetail3(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmSelDetail3"));
    setCaption(QStringLiteral("选择单据"));
    resize(900, 520);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    dtBegin = settlement::addDateEdit(this, top, "dtBegin", "开始日期：");
    dtEnd = settlement::addDateEdit(this, top, "dtEnd", "结束日期：");
    top->addWidget(new QLabel(QStringLiteral("商店名称："), this));
    lblPartyName = new QLabel(this);
    lblPartyName->setObjectName(QStringLiteral("lblPartyName"));
    top->addWidget(lblPartyName);
    btnSearch = new QPushButton(QStringLiteral("检索"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    top->addWidget(btnSearch);
    RzCheckBox1 = new QCheckBox(QStringLiteral("过滤出仅需要结算项"), this);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    top->addWidget(RzCheckBox1);
    top->addStretch(1);

    grd1 = new kv::DataGrid(QStringLiteral("grd1"), this);
    grd1->setFooterRowCount(1);
    grd1->setRowSelect(true);
    const struct {
        const char* field;
        const char* title;
        // DM1 is in the grid but hidden; the rows all belong to the one party whose name stands
        // above the list.
        bool shown;
    } columns[] = {{"sel", "选择", true},
                   {"DJMC", "单据名称", true},
                   {"DJBH", "单据编号", true},
                   {"DJRQ", "单据日期", true},
                   {"DM1", "网点代码", false},
                   {"JieSuan", "结算方式", true},
                   {"JieSuanWay", "需要结算", true},
                   {"JE", "金额", true},
                   {"Remark", "备注", true}};
    for (const auto& c : columns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = QString::fromUtf8(c.title);
        column.width = 90;
        column.visible = c.shown;
        column.readOnly = column.fieldName != QLatin1String("sel");
        // JieSuanWay is drawn as a check box too, yet stays read-only by the line above; only sel
        // can be changed.
        column.checkBox = column.fieldName == QLatin1String("sel") || column.fieldName == QLatin1String("JieSuanWay");
        // JE is the one column with a total in the footer row.
        if (column.fieldName == QLatin1String("JE"))
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QStringLiteral("0.00"), {}}};
        grd1->addColumn(column);
    }
    grd1->setDataSet(cds);
    layout->addWidget(grd1, 1);

    const settlement::PickButtons buttons = settlement::addPickButtons(this, layout, "btn1", "btn2", "btnOk", "btnCa");
    btn1 = buttons.all;
    btn2 = buttons.none;
    btnOk = buttons.ok;
    btnCa = buttons.cancel;
    kv::connect(btnSearch, &QPushButton::clicked, this, &TfrmSelDetail3::btnSearchClick);
    kv::connect(btn1, &QPushButton::clicked, this, [this] { tickAll(true); });
    kv::connect(btn2, &QPushButton::clicked, this, [this] { tickAll(false); });
    kv::connect(btnOk, &QPushButton::clicked, this, &TfrmSelDetail3::btnOkClick);
    kv::connect(btnCa, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    kv::connect(grd1, &kv::DataGrid::dblClick, this, &TfrmSelDetail3::grd1DblClick);
    // Before the first search there is nothing to filter, so a toggle then only changes the box,
    // and btnSearchClick picks its state up later. Switching off clears the filter text as well as
    // the filtered state.
    kv::connect(RzCheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (!cds->isActive())
            return;
        cds->setFilter(on ? QStringLiteral("JieSuanWay=1") : QString());
        cds->setFiltered(on);
    });
}

TfrmSelDetail3::~TfrmSelDetail3() = default;

// The name is copied at each showing, so the caller may change PartyName between two showings; a
// change made while the dialog is open does not appear.
void TfrmSelDetail3::doShow() { lblPartyName->setText(PartyName); }

// The party condition is always present, so each date can be appended with a leading "and". A
// blank date adds nothing: with both blank, the statement lists every document the view holds for
// PartyCode.
QString TfrmSelDetail3::searchSql() const
{
    QString sql = QStringLiteral("select * from ") + SourceView + QStringLiteral(" where DM1=") + quotedSql(PartyCode);
    if (const QString from = dtBegin->text().trimmed(); !from.isEmpty())
        sql += QStringLiteral(" and DJRQ>=") + quotedSql(ConditionDateText(from));
    if (const QString to = dtEnd->text().trimmed(); !to.isEmpty())
        sql += QStringLiteral(" and DJRQ<=") + quotedSql(ConditionDateText(to));
    return sql;
}

// The rows come unticked; the filter, when on, applies to them.
void TfrmSelDetail3::btnSearchClick()
{
    OpenServerQuery(searchSql(), QString(), *cds);
    // Rows already at 1 keep their tick; those visited with another value, empty included, are set
    // to 0.
    for (cds->first(); !cds->eof(); cds->next())
        if (cds->fieldByName(u"sel").asInteger() != 1) {
            cds->edit();
            cds->fieldByName(u"sel").setInteger(0);
            cds->post();
        }
    // Applied after the loop above, because opening cds does not by itself take the box's state
    // into account when it was ticked before the first search.
    if (RzCheckBox1->isChecked()) {
        cds->setFilter(QStringLiteral("JieSuanWay=1"));
        cds->setFiltered(true);
    }
    // The loop leaves the cursor at the end, so it is put back on the first row for the grid.
    cds->first();
}

void TfrmSelDetail3::tickAll(bool on) { settlement::setEveryRow(*cds, "sel", on ? 1 : 0); }

void TfrmSelDetail3::grd1DblClick()
{
    if (!cds->isActive() || cds->isEmpty())
        return;
    cds->edit();
    // Any value other than 0 counts as ticked here, so 1 becomes 0 and 0 becomes 1.
    cds->fieldByName(u"sel").setInteger(cds->fieldByName(u"sel").asInteger() != 0 ? 0 : 1);
    cds->post();
}

void TfrmSelDetail3::btnOkClick()
{
    if (cds->isActive() && !cds->isEmpty()) {
        const bool filtered = cds->filtered();
        // The filter is lifted for the search so that a ticked row it hides still counts. Example:
        // a document with JieSuanWay 0 is ticked, then the filter is switched on; the row vanishes
        // from the grid, but OK still accepts the choice.
        cds->setFiltered(false);
        const bool ticked = cds->locate(QStringLiteral("sel"), 1);
        // Restored before either outcome, so after the warning the operator sees the same list,
        // and after mrOk the caller gets cds with the filter still as the operator left it. A
        // caller that wants every ticked row has to allow for that.
        cds->setFiltered(filtered);
        if (ticked) {
            setModalResult(kv::mrOk);
            return;
        }
    }
    kv::messageBox(QStringLiteral("请选择待结算单据！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Warning);
}

void TfrmSelDetail3::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels and is not passed on to the base form.
    if (event->key() == Qt::Key_Escape) {
        setModalResult(kv::mrCancel);
        return;
    }
    kv::Form::keyPressEvent(event);
}
