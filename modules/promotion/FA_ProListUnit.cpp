/*
 * Edits promotion schemes, where a header has lines and each line has rewards spread over five
 * tables. schemeBill gives the shared base its tables, texts and flags, and the constructor adds
 * this bill's fields, line grid and reward pages. When the current bill changes, loadLines fetches
 * rewards and lines together, and CDS_deltaAfterScroll then shows the rewards of the current line.
 * Line entry changes the same sets in memory; they stay pending until saveBill sends them or
 * cancelBillSets drops the reward changes.
 */
#include "FA_ProListUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "FADeltaInputUnit.h"
#include "RewardPages.h"

namespace {

TFABillKind schemeBill()
{
    TFABillKind b;
    b.kind.formName = QStringLiteral("FA_ProListFrm");
    b.kind.caption = QStringLiteral("促销方案制成单");
    // listSql, loadLines and deleteBill spell these two table names out again, so a change here
    // has to be made there too.
    b.kind.headerTable = QStringLiteral("FA_ProList");
    b.kind.linesTable = QStringLiteral("FA_ProListMX");
    b.kind.numberPrefix = QStringLiteral("FA");
    b.kind.rightsPrefix = QStringLiteral("009-002-");
    b.secondStateCaption = QStringLiteral("复审");
    b.searchOperatorClause = QStringLiteral("(EXISTS(SELECT ULDM FROM UserListMX WHERE ULDM=%1) OR NOT EXISTS(SELECT "
                                            "ULDM FROM UserListMX WHERE ULDM=%1))");
    b.searchByOutlet = true;
    const QString checking = QStringLiteral("当前正在进行单据审核操作，请确认是否继续！");
    const QString checked = QStringLiteral("该单据已审核，操作取消！");
    // The first and second check share their texts but not their columns: btnSecond keeps its flag
    // in Spare1, with ReCheckR and ReCheckTime beside it.
    b.states = {
        {QStringLiteral("btnCheck"), checking, QStringLiteral("Checked"), QStringLiteral("CheckR"),
         QStringLiteral("CheckTime"), checked},
        {QStringLiteral("btnSecond"), checking, QStringLiteral("Spare1"), QStringLiteral("ReCheckR"),
         QStringLiteral("ReCheckTime"), checked},
        {QStringLiteral("btnStop"), QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"),
         QStringLiteral("Stop"), QStringLiteral("StopR"), QStringLiteral("StopTime"),
         QStringLiteral("该单据已终止，操作取消！")},
    };
    // These are the flags of the three actions above, so a new bill starts with none of them set;
    // a further action needs its flag here as well.
    b.newFlags = {QStringLiteral("Checked"), QStringLiteral("Stop"), QStringLiteral("Spare1")};
    b.listFlags = {{QStringLiteral("Checked"), QStringLiteral("审核")},
                   {QStringLiteral("Spare1"), QStringLiteral("复审")}};
    return b;
}

} // namespace

TFA_ProListFrm::TFA_ProListFrm() : TListBaseFrm(schemeBill())
{
    FA_Rules = new kv::DataSet(QStringLiteral("FA_Rules"), this);
    LoadCacheTable(*FA_Rules, QStringLiteral("FA_Rules"), QStringLiteral("FA_Rules内存表加载"));
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_Point = set("CDS_Point");
    CDS_Gifts = set("CDS_Gifts");
    CDS_Cash = set("CDS_Cash");
    CDS_SP = set("CDS_SP");
    CDS_ZK = set("CDS_ZK");
    // Both lookups match the line's ExpressionCode to Code in the template cache. The lines'
    // Select does not read them, yet FA_BaseCode decides which reward page CDS_deltaAfterScroll
    // shows.
    CDS_delta->addLookupField(QStringLiteral("ExpressionName"), kv::FieldType::String, 200, FA_Expression,
                              QStringLiteral("ExpressionCode"), QStringLiteral("Code"), QStringLiteral("Descr"));
    CDS_delta->addLookupField(QStringLiteral("FA_BaseCode"), kv::FieldType::String, 3, FA_Expression,
                              QStringLiteral("ExpressionCode"), QStringLiteral("Code"), QStringLiteral("FA_BaseCode"));
    // The handler uses RzPageControl1, which is created further down, so CDS_delta must hold no
    // rows until the constructor is through.
    CDS_delta->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_deltaAfterScroll(); }); });

    QFormLayout* info = headerGroup("促销信息");
    edtProDescr = new kv::DBEdit(QStringLiteral("edtProDescr"), this);
    edtProDescr->bind(CDS_main, QStringLiteral("ProDescr"));
    auto* nameLabel = new QLabel(QStringLiteral("促销名称<font color=\"red\">*</font>"), this);
    nameLabel->setTextFormat(Qt::RichText);
    info->addRow(nameLabel, edtProDescr);
    cbRulesCode = new kv::DBLookupCombo(QStringLiteral("cbRulesCode"), this);
    cbRulesCode->setListSource(FA_Rules, QStringLiteral("Code"), QStringLiteral("Descr"));
    cbRulesCode->bind(CDS_main, QStringLiteral("RulesCode"));
    info->addRow(QStringLiteral("促销规则"), cbRulesCode);
    // Each field named here must also be in listSql, since the edits are bound to the bill list.
    // The labels hold Chinese text and need fromUtf8; fromLatin1 would garble them.
    for (const auto& [name, label, field] :
         {std::tuple{"RZ21", "制单人", "ZDR"}, std::tuple{"RZ22", "审核人", "CheckR"},
          std::tuple{"RZ23", "终止人", "StopR"}, std::tuple{"RZ24", "复审人", "ReCheckR"},
          std::tuple{"RZ25", "复审日期", "ReCheckTime"}, std::tuple{"RZ26", "备注", "Remark"}}) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), this);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        extraGroup()->addRow(QString::fromUtf8(label), edit);
    }

    btnLineEntry = new QToolButton(this);
    btnLineEntry->setObjectName(QStringLiteral("btnLineEntry"));
    btnLineEntry->setText(QStringLiteral("明细输入"));
    lineButtons()->addWidget(btnLineEntry);
    lineButtons()->addStretch(1);
    kv::connect(btnLineEntry, &QToolButton::clicked, this, &TFA_ProListFrm::LineEntryClick);
    // A click on a line opens the entry only while the header is being edited; otherwise
    // LineEntryClick returns at once and the click merely selects.
    kv::connect(cxGrid1, &kv::DataGrid::cellClick, this, [this] { LineEntryClick(); });

    const std::pair<const char*, const char*> lineColumns[] = {{"MXXH", "序号"},
                                                               {"ExpressionCode", "雏形方案代码"},
                                                               {"ExpressionName", "方案名称"},
                                                               {"ExFilters", "过滤表达式"},
                                                               {"Expression", "逻辑表达式"},
                                                               {"Parameters", "包含参数"}};
    for (const auto& [field, title] : lineColumns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(field);
        column.title = QString::fromUtf8(title);
        // The logic expression gets 240 and the other columns 100. The footer under MXXH counts
        // the lines.
        column.width = column.fieldName == QLatin1String("Expression") ? 240 : 100;
        if (column.fieldName == QLatin1String("MXXH"))
            column.footers = {kv::GridFooter{kv::FooterKind::Count, {}, {}, {}}};
        cxGrid1->addColumn(column);
    }

    // The five sets have one type, so the compiler would not notice two of them swapped.
    // LineEntryClick passes them in this same order, while rewardSets uses another.
    RzPageControl1 =
        new RewardPages(QStringLiteral("RzPageControl1"), {CDS_Point, CDS_Gifts, CDS_Cash, CDS_SP, CDS_ZK}, this);
    auto* details = new QLabel(QStringLiteral("详细信息"), this);
    bottomPanel()->addWidget(details);
    bottomPanel()->addWidget(RzPageControl1);
}

// This order is also the order in which saveBill sends the sets.
QList<kv::DataSet*> TFA_ProListFrm::rewardSets() const { return {CDS_Point, CDS_Cash, CDS_ZK, CDS_Gifts, CDS_SP}; }

QString TFA_ProListFrm::listSql() const
{
    // The header edits, the state flags and exportFeet all read from this list, so a column
    // dropped here is missing there.
    return QStringLiteral(
        "Select DJBH, DJRQ, CreateDatetime, Checked, CheckR, CheckTime, Spare1, ReCheckR, "
        "ReCheckTime,  Stop, StopR, StopTime, ZDR, ZDRQ, ProDescr, RulesCode, Remark from FA_ProList");
}

QString TFA_ProListFrm::rewardCondition(const QString& number)
{
    // Rewards carry no bill number in this condition; they are found through the ExpressionID of
    // the bill's lines. The leading blank is needed because deleteBill puts the text straight
    // after the table name.
    return QStringLiteral(" Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh=")
           + quotedSql(number) + QStringLiteral(" )");
}

// The five rewards, then the lines; a newer move's load takes over.
void TFA_ProListFrm::loadLines(const kv::LineLoad::Ticket& ticket)
{
    // Read once at the start, so that all six queries and the closing loaded call name the same
    // bill even if the list moves on meanwhile.
    const QString bill = number();
    const QString condition = rewardCondition(bill);
    const std::pair<const char*, kv::DataSet*> rewards[] = {{"FA_ExpressionCash", CDS_Cash},
                                                            {"FA_ExpressionGifts", CDS_Gifts},
                                                            {"FA_ExpressionPoint", CDS_Point},
                                                            {"FA_ExpressionSP", CDS_SP},
                                                            {"FA_ExpressionZK", CDS_ZK}};
    // The answers are gathered here first and the form's own sets stay untouched until all six
    // queries are in. An overtaken load can therefore leave at either check without mixing two
    // bills.
    QList<kv::DataSet*> read;
    std::vector<std::shared_ptr<kv::RecordSet>> rows;
    for (const auto& [table, target] : rewards) {
        kv::DataSet answer;
        OpenServerQuery(QStringLiteral("Select * from ") + QLatin1String(table) + QLatin1Char(' ') + condition,
                        QString(), answer);
        if (ticket.overtaken())
            return;
        read.append(target);
        // The shared pointer keeps the rows alive after answer goes out of scope at the end of the
        // pass.
        rows.push_back(answer.recordSet());
    }
    kv::DataSet lines;
    OpenServerQuery(QStringLiteral("Select DJBH, MXXH, ExpressionCode, ExFilters, Expression, Parameters, "
                                   "TableName,ExpressionID From FA_ProListMX Where 1=1 And DJBH =")
                        + quotedSql(bill),
                    QString(), lines);
    if (ticket.overtaken())
        return;
    // The rewards are replaced before the lines, so a scroll of CDS_delta narrows the new bill's
    // rewards and not those of the bill before.
    for (int i = 0; i < read.size(); ++i) {
        read.at(i)->close();
        read.at(i)->open(rows.at(static_cast<size_t>(i)));
    }
    CDS_delta->close();
    CDS_delta->open(lines.recordSet());
    m_lineLoad.loaded(ticket, bill);
    CDS_deltaAfterScroll();
}

// The line's kind shows its reward page, the reward set narrowed to the line.
void TFA_ProListFrm::CDS_deltaAfterScroll()
{
    // The line's key is the bill number followed directly by the line number: DJBH FA0001 and MXXH
    // 2 give FA00012. Both are trimmed, as padding would end up inside the key. With no line the
    // page stays as it was.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty())
        RzPageControl1->showLine(CDS_delta->fieldByName(u"FA_BaseCode").asString(),
                                 CDS_delta->fieldByName(u"DJBH").asString().trimmed()
                                     + CDS_delta->fieldByName(u"MXXH").asString().trimmed());
}

// The line entry works on this bill's own line and reward sets; what it changed stays whichever
// button closed it.
void TFA_ProListFrm::LineEntryClick()
{
    if (!CDS_main->isEditing())
        return;
    // A name of blanks counts as empty, so lines cannot be entered for a scheme without a name.
    if (CDS_main->fieldByName(u"ProDescr").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入促销方案名称！"), kv::MessageKind::Information);
        return;
    }
    TFADeltaInputFrm entry(number(), CDS_delta, {CDS_Point, CDS_Gifts, CDS_Cash, CDS_SP, CDS_ZK});
    entry.showModal();
    // The dialog may have changed the current line or its kind, so the page is chosen afresh.
    CDS_deltaAfterScroll();
}

void TFA_ProListFrm::newBill() { edtProDescr->setFocus(); }

void TFA_ProListFrm::cancelBillSets()
{
    // The reward sets are closed until a first bill has been loaded, hence the check before each
    // call.
    for (kv::DataSet* rewards : rewardSets())
        if (rewards->isActive())
            rewards->cancelChanges();
}

// The header, then the lines, then the rewards; a refusal is reported and the rest stays pending.
void TFA_ProListFrm::saveBill()
{
    // Rows still open in a reward set are settled before the header is sent, so that they belong
    // to what the later step saves.
    for (kv::DataSet* rewards : rewardSets())
        if (rewards->isActive())
            rewards->checkBrowseMode();
    kv::SaveSteps steps;
    // The rewards go last because rewardCondition reaches them only through lines on the server. A
    // false answer becomes an exception, since the base expects saveBill to raise on a refusal;
    // the sets after the failing one are then not sent.
    steps.afterLines = [this] {
        for (kv::DataSet* rewards : rewardSets())
            if (rewards->isActive() && !SaveADODataSet(*rewards))
                throw kv::Exception(QStringLiteral("明细表保存失败！"));
    };
    kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
}

bool TFA_ProListFrm::deleteBill(const QString& number)
{
    // The rewards must be deleted before the lines: the condition looks up ExpressionID in
    // FA_ProListMX, and with the lines gone it would match nothing and leave the rewards behind.
    // Five reward statements, the lines and the header make seven, sent as one text.
    const QString condition = rewardCondition(number);
    QStringList statements;
    for (const char* table :
         {"FA_ExpressionCash", "FA_ExpressionGifts", "FA_ExpressionPoint", "FA_ExpressionSP", "FA_ExpressionZK"})
        statements << QStringLiteral("Delete from ") + QLatin1String(table) + condition;
    statements << QStringLiteral("Delete from FA_ProListMX  Where djbh =") + quotedSql(number)
               << QStringLiteral("Delete from FA_ProList  Where djbh =") + quotedSql(number);
    return CallUpDateTableSTR(statements.join(QLatin1Char('\n')), QStringLiteral("0"));
}

QStringList TFA_ProListFrm::exportColumns() const
{
    // These are the fields of the line grid in the same order; a column added to the grid is
    // exported only if it is added here too.
    return {QStringLiteral("MXXH"),      QStringLiteral("ExpressionCode"), QStringLiteral("ExpressionName"),
            QStringLiteral("ExFilters"), QStringLiteral("Expression"),     QStringLiteral("Parameters")};
}

QStringList TFA_ProListFrm::exportFeet() const
{
    // Both values come from the current row of the bill list, so it must stand on the bill being
    // exported.
    return {QStringLiteral("复审人:") + CDS_main->fieldByName(u"ReCheckR").asString(),
            QStringLiteral("复审日期:") + CDS_main->fieldByName(u"ReCheckTime").asString()};
}

KV_REGISTER_CLASS(TFA_ProListFrm)
