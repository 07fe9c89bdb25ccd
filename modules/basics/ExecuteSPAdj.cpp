/*
 * Lets the operator mark the lines of a price adjustment that pass and copies the marks and
 * remarks to the caller's lines. The caller has to supply an open dx_main to choose from and set
 * LinesDataSet before the form is confirmed. Showing the form resets the marks to "0"; double
 * clicks and the two bulk buttons then change them in dx_main only. RzBitBtn1Click carries them
 * over by ProductID and closes with mrOk, so leaving by the exit button keeps the caller's lines
 * unchanged.
 */
#include "ExecuteSPAdj.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TCustomerSPAdjExecute::TCustomerSPAdjExecute()
{
    setObjectName(QStringLiteral("CustomerSPAdjExecute"));
    setCaption(QStringLiteral("经销商调价单执行"));
    auto* layout = new QVBoxLayout(this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setDataSet(dx_main);
    const std::pair<const char16_t*, const char16_t*> columns[] = {
        {u"ProductID", u"商品代码"}, {u"ProductName", u"商品名称"}, {u"OutPrice1", u"售价1"},
        {u"OutPrice2", u"售价2"},    {u"OutPrice3", u"售价3"},      {u"OutPrice4", u"售价4"}};
    // These columns only identify the line and show its prices, so each is locked as soon as it is
    // added.
    for (const auto& [field, title] : columns)
        cxGrid1->setColumnReadOnly(cxGrid1->addColumn(QString::fromUtf16(field), QString::fromUtf16(title)), true);
    const int pass = cxGrid1->addColumn(QStringLiteral("isPass"), QStringLiteral("通过"), 40);
    cxGrid1->setColumnCheckBox(pass);
    // The check box can't be edited in the grid; the mark changes through the double click and the
    // bulk buttons, which write "1" or "0". The remark column is left open for typing.
    cxGrid1->setColumnReadOnly(pass, true);
    cxGrid1->addColumn(QStringLiteral("remark"), QStringLiteral("备注"), 160);
    layout->addWidget(cxGrid1, 1);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    cxButton1 = kv::createButton(this, "cxButton1", QStringLiteral("全部选中"));
    cxButton2 = kv::createButton(this, "cxButton2", QStringLiteral("全部不选"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("定位"));
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("退出"));
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    buttons->addWidget(new QLabel(QStringLiteral("商品代码："), this));
    buttons->addWidget(cxTextEdit1);
    buttons->addWidget(RzBitBtn3);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    setButtonModalResult(RzBitBtn2, kv::mrCancel);
    kv::connect(cxGrid1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DblClick(); });
    kv::connect(cxButton1, &QPushButton::clicked, this, [this] { setAll(QStringLiteral("1")); });
    kv::connect(cxButton2, &QPushButton::clicked, this, [this] { setAll(QStringLiteral("0")); });
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
}

TCustomerSPAdjExecute::~TCustomerSPAdjExecute() = default;

// Each showing starts with nothing selected, even if dx_main arrives with marks in it.
void TCustomerSPAdjExecute::doShow() { setAll(QStringLiteral("0")); }

// Hiding keeps the object alive after closing, so the caller can still use it and show it again.
void TCustomerSPAdjExecute::doClose(kv::CloseAction& action) { action = kv::CloseAction::Hide; }

// Writes the same mark to every row of dx_main and does nothing if the set is closed.
void TCustomerSPAdjExecute::setAll(const QString& pass)
{
    if (!dx_main->isActive())
        return;
    // The loop moves the cursor to the end, so the current row is remembered and restored if its
    // bookmark is still valid.
    const kv::Bookmark at = dx_main->bookmark();
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"isPass").setString(pass);
        dx_main->post();
    }
    if (dx_main->bookmarkValid(at))
        dx_main->gotoBookmark(at);
}

void TCustomerSPAdjExecute::cxGrid1DblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    // Any value other than "1", an empty one included, counts as not passed and is turned into
    // "1".
    const bool passed = dx_main->fieldByName(u"isPass").asString() == u"1";
    dx_main->edit();
    dx_main->fieldByName(u"isPass").setString(passed ? QStringLiteral("0") : QStringLiteral("1"));
    dx_main->post();
}

void TCustomerSPAdjExecute::RzBitBtn3Click()
{
    dx_main->locate(QStringLiteral("productID"), cxTextEdit1->text().trimmed());
}

void TCustomerSPAdjExecute::RzBitBtn1Click()
{
    if (!kv::confirm(QStringLiteral("确认执行么？")))
        return;
    // The operator may still be typing a remark, so the open edit is settled before the cursor
    // moves.
    dx_main->checkBrowseMode();
    // At least one passing row is required. The search also moves the cursor, which is why the
    // loop below starts again with first().
    if (!dx_main->locate(QStringLiteral("isPass"), QStringLiteral("1"))) {
        kv::showMessage(QStringLiteral("没有任何记录被选中，要选择记录请双击！"));
        return;
    }
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        const QString product = dx_main->fieldByName(u"ProductID").asString().trimmed();
        // A product that is absent from the caller's lines is skipped without a message.
        if (!LinesDataSet->locate(QStringLiteral("ProductID"), product))
            continue;
        LinesDataSet->edit();
        // Rows that did not pass are written as well, with "0" and their remark, so marks from an
        // earlier run are replaced.
        LinesDataSet->fieldByName(u"isPass").setString(
            dx_main->fieldByName(u"isPass").asString() == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
        LinesDataSet->fieldByName(u"remark").setString(dx_main->fieldByName(u"remark").asString().trimmed());
        LinesDataSet->post();
    }
    // mrOk is set only after the whole loop, so the caller sees it once the lines have been
    // updated.
    setModalResult(kv::mrOk);
}
