/*
 * Checks received goods against the lines of a bill and lets the user accept the bill. The caller
 * hands in header and lines through setDataSets before showing the form; doShow then adapts the
 * party captions to the kind of bill, and SetState switches between viewing and editing. While
 * editing, a scan is cut into product, colour and size by the rules in BarcodeLayout and raises
 * SL3 of the first matching line. BtnAcceptClick compares sent with received and ends the dialog
 * with mrYes, leaving Accepted and AcceptDate for the caller to read.
 */
#include "kv/boxup/PeihuoAcceptionListUnit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BoxUpScanPanel_p.h"

namespace {

// The part of a code from the 1-based start for length characters, trimmed; empty for start 0.
QString cut(const QString& code, int start, int length)
{
    // For "AB1234XY", start 3 and length 4 give "1234". QString::mid stops at the end of the text,
    // so a code that is too short yields a shorter or empty part, not an error.
    if (start < 1 || length < 1)
        return {};
    return code.mid(start - 1, length).trimmed();
}

int layoutValue(kv::DataSet& layout, const char* field) { return layout.fieldByName(field).asInteger(); }

} // namespace

TPeihuoAcceptionList::TPeihuoAcceptionList(QWidget* owner, const kv::ScanVoice::Texts& voiceTexts) : kv::Form(owner)
{
    setObjectName(QStringLiteral("PeihuoAcceptionList"));
    setCaption(QStringLiteral("单据验收"));
    resize(820, 520);
    BarcodeLayout = new kv::DataSet(QStringLiteral("BarcodeLayout"), this);

    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    btnEdit = ToolBar1->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    BtnCancel = ToolBar1->addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    BtnAccept = ToolBar1->addButton(QStringLiteral("BtnAccept"), QStringLiteral("验收"));
    btnClose = ToolBar1->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));

    auto* parties = new QWidget(this);
    parties->setObjectName(QStringLiteral("Panel1"));
    auto* partyLayout = new QGridLayout(parties);
    Label1 = new QLabel(QStringLiteral("渠    道"), parties);
    Label2 = new QLabel(QStringLiteral("代    理"), parties);
    auto* label3 = new QLabel(QStringLiteral("仓    库"), parties);
    Label4 = new QLabel(QStringLiteral("店    铺"), parties);
    RZEd_QD = new kv::DBEdit(QStringLiteral("RZEd_QD"), parties);
    RZEd_JXS = new kv::DBEdit(QStringLiteral("RZEd_JXS"), parties);
    RZEd_CK = new kv::DBEdit(QStringLiteral("RZEd_CK"), parties);
    RZEd_DP = new kv::DBEdit(QStringLiteral("RZEd_DP"), parties);
    int column = 0;
    for (auto [label, edit] :
         {std::pair<QLabel*, kv::DBEdit*>{Label1, RZEd_QD}, {Label2, RZEd_JXS}, {label3, RZEd_CK}, {Label4, RZEd_DP}}) {
        edit->setReadOnly(true);
        partyLayout->addWidget(label, 0, column++);
        partyLayout->addWidget(edit, 0, column++);
    }

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setRowIndicator(true);
    const std::pair<const char*, const char*> columns[] = {
        {"SPXH", "序号"},      {"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"},
        {"GG1MC", "颜色名称"}, {"SpProperty2", "尺码"},   {"GG2MC", "尺码名称"},       {"SL3", "实际收货数"},
        {"SL", "发货数量"},    {"CYSL", "收货差异数"},    {"Remark", "备注"}};
    for (const auto& [field, title] : columns) {
        const int index = cxGrid1DBTableView1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
        // SL3, the received quantity, is the one column to type in; the sent quantity and the rest
        // come from the bill.
        if (qstrcmp(field, "SL3") != 0)
            cxGrid1DBTableView1->setColumnReadOnly(index, true);
    }

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    ScanPanel = new TBoxUpScanPanel(RzPageControl1, "edttm", "Chksl", voiceTexts);
    RzPageControl1->addTab(ScanPanel, QStringLiteral("条码输入"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(parties);
    layout->addWidget(RzPageControl1);
    layout->addWidget(cxGrid1DBTableView1, 1);

    kv::connect(ScanPanel, &TBoxUpScanPanel::scanned, this, &TPeihuoAcceptionList::edttmKeyPress);
    kv::connect(btnSave, &QToolButton::clicked, this, &TPeihuoAcceptionList::btnSaveClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TPeihuoAcceptionList::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TPeihuoAcceptionList::BtnCancelClick);
    kv::connect(BtnAccept, &QToolButton::clicked, this, &TPeihuoAcceptionList::BtnAcceptClick);
    kv::connect(btnClose, &QToolButton::clicked, this, &TPeihuoAcceptionList::btnCloseClick);
    kv::centreOnScreen(*this);
}

TPeihuoAcceptionList::~TPeihuoAcceptionList()
{
    // The lines come from the caller and may outlive this form, so the grid lets go of them and
    // SetState is disconnected before the widgets it touches are destroyed.
    cxGrid1DBTableView1->setDataSet(nullptr);
    if (m_lines)
        disconnect(m_lines, nullptr, this, nullptr);
}

// Keeps both pointers without owning them; either may be null. The header fields differ between
// kinds of bill, so a party box is bound if its field exists and otherwise stays unbound.
void TPeihuoAcceptionList::setDataSets(kv::DataSet* header, kv::DataSet* lines)
{
    m_header = header;
    m_lines = lines;
    cxGrid1DBTableView1->setDataSet(lines);
    const auto bindParty = [header](kv::DBEdit* edit, const char* field) {
        if (header && header->findField(field).isValid())
            edit->bind(header, QString::fromLatin1(field));
    };
    bindParty(RZEd_QD, "QDMC");
    bindParty(RZEd_CK, "DM2MC");
    bindParty(RZEd_DP, "DM3MC");
    // Entering or leaving edit state in the lines, also from the grid, updates the buttons without
    // the handlers having to do it.
    if (lines)
        kv::connect(lines, &kv::DataSet::stateChanged, this, &TPeihuoAcceptionList::SetState);
}

// The party box RZEd_JXS is bound here and not in setDataSets, because its field depends on
// SourceLinesTable: CustomerName for the two shop tables, JXSMC for the others. Shop bills also
// hide the shop box.
void TPeihuoAcceptionList::doShow()
{
    const bool shop = SourceLinesTable.compare(u"PeihuoStoListMX", Qt::CaseInsensitive) == 0
                      || SourceLinesTable.compare(u"PeihuoRetListMX", Qt::CaseInsensitive) == 0;
    if (shop) {
        Label2->setText(QStringLiteral("商    店"));
        Label1->setText(QStringLiteral("配货方"));
        Label4->setVisible(false);
        RZEd_DP->setVisible(false);
    } else {
        Label2->setText(QStringLiteral("代    理"));
        Label1->setText(QStringLiteral("仓    库"));
    }
    const char* party = shop ? "CustomerName" : "JXSMC";
    if (m_header && m_header->findField(party).isValid())
        RZEd_JXS->bind(m_header, QString::fromLatin1(party));
    SetState();
}

void TPeihuoAcceptionList::SetState()
{
    // m_editing holds the form in edit mode when the lines themselves are not being edited, as
    // after a post or when there are no lines. Without it the scan tab would vanish between two
    // changes.
    const bool editing = m_editing || (m_lines && m_lines->isEditing());
    btnSave->setEnabled(editing);
    BtnCancel->setEnabled(editing);
    btnEdit->setEnabled(!editing);
    BtnAccept->setEnabled(!editing);
    btnClose->setEnabled(!editing);
    cxGrid1DBTableView1->setReadOnly(!editing);
    RzPageControl1->setVisible(editing);
}

// Adds one scan to the received quantity of the matching line. The rules are tested before
// takeBarcode, so without rules the scanned text stays in the box.
void TPeihuoAcceptionList::edttmKeyPress()
{
    if (!BarcodeLayout->isActive() || BarcodeLayout->isEmpty()) {
        kv::showError(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    const QString code = ScanPanel->takeBarcode();
    // The first layout record alone supplies the start and length of the three parts.
    BarcodeLayout->first();
    const QString product = cut(code, layoutValue(*BarcodeLayout, "spstart"), layoutValue(*BarcodeLayout, "splengh"));
    const QString colour = cut(code, layoutValue(*BarcodeLayout, "G1start"), layoutValue(*BarcodeLayout, "G1lengh"));
    const QString size = cut(code, layoutValue(*BarcodeLayout, "G2start"), layoutValue(*BarcodeLayout, "G2lengh"));
    if (!m_lines || !m_lines->isActive())
        return;
    // An empty part matches every line; the others match whole.
    const int fields[] = {m_lines->fieldByName(u"ProductID").index(), m_lines->fieldByName(u"SpProperty1").index(),
                          m_lines->fieldByName(u"SpProperty2").index()};
    const QString codes[] = {product, colour, size};
    int found = -1;
    // Takes the first match from the top. With product "A01", an empty colour and size "M", the
    // first line of A01 in M counts, whatever its colour.
    for (int row = 0; row < m_lines->recordCount() && found < 0; ++row) {
        bool same = true;
        for (int i = 0; i < 3 && same; ++i)
            same = codes[i].isEmpty()
                   || m_lines->valueAt(row, fields[i]).toString().trimmed().compare(codes[i], Qt::CaseInsensitive) == 0;
        if (same)
            found = row;
    }
    if (found < 0)
        return;
    m_lines->setRecNo(found);
    m_lines->edit();
    kv::Field received = m_lines->fieldByName(u"SL3");
    received.setFloat(received.asFloat() + ScanPanel->scanQuantity());
    // The post stores the count before the next scan; the edit after it keeps the line open for
    // typing.
    m_lines->post();
    m_lines->edit();
    ScanPanel->speakCorrect();
}

// The flag is set even when the bill has no lines, as there is then no record that could carry the
// edit state.
void TPeihuoAcceptionList::btnEditClick()
{
    if (m_lines && m_lines->isActive()) {
        m_editing = true;
        if (!m_lines->isEmpty())
            m_lines->edit();
    }
    SetState();
}

// Uses m_lines unchecked: the button is enabled while editing, and that state needs lines. A
// failed post or save shows its message and leaves m_editing set, so the changes stay on screen
// and can be saved again.
void TPeihuoAcceptionList::btnSaveClick()
{
    try {
        m_lines->checkBrowseMode();
        if (!m_lines->isEmpty() && !SaveADODataSet(*m_lines))
            throw kv::Exception(QStringLiteral("保存失败！"));
    } catch (const std::exception& e) {
        kv::messageBox(QString::fromUtf8(e.what()), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
        return;
    }
    m_editing = false;
    SetState();
}

void TPeihuoAcceptionList::BtnCancelClick()
{
    if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        == kv::mrYes) {
        // Drops the changes of all lines since the last save, not just those of the current one.
        m_lines->cancelChanges();
        m_editing = false;
    }
    SetState();
}

void TPeihuoAcceptionList::BtnAcceptClick()
{
    Accepted = true;
    const QString filterText = m_lines->filter();
    const bool filterOn = m_lines->filtered();
    const auto restore = [&] {
        if (m_lines->filter() != filterText)
            m_lines->setFilter(filterText);
        if (m_lines->filtered() != filterOn)
            m_lines->setFiltered(filterOn);
    };
    bool differs = false;
    const int sent = m_lines->fieldByName(u"sl").index();
    const int received = m_lines->fieldByName(u"sl3").index();
    // A line nobody counted is null and differs even if 0 was sent. Sent 5 and received 5 agree;
    // sent 5 and received 4 end the search, as one difference is enough to ask.
    for (int row = 0; row < m_lines->recordCount() && !differs; ++row)
        differs = m_lines->isNullAt(row, received)
                  || m_lines->valueAt(row, sent).toDouble() != m_lines->valueAt(row, received).toDouble();
    if (differs
        && kv::messageBox(QStringLiteral("有收货数与发货数不相等的地方，请确实是否一定要验收？"), QString(),
                          kv::MessageButtons::YesNo, kv::MessageKind::Information)
               != kv::mrYes) {
        Accepted = false;
        restore();
        return;
    }
    restore();
    // These two kinds are accepted under the server's date, which does not depend on this
    // computer's clock; other kinds keep the AcceptDate that is already set.
    if (AcceptKind == u"1" || AcceptKind == u"2")
        AcceptDate = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Without a date the dialog stays open, so a caller that gets mrYes can rely on AcceptDate.
    if (!AcceptDate.isEmpty())
        setModalResult(kv::mrYes);
}

void TPeihuoAcceptionList::btnCloseClick() { close(); }
