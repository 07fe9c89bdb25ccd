/*
 * Runs a modal dialog that accepts boxes against one bill: the operator enters a box number and a
 * received quantity, and the matching row is marked accepted and saved at once. ADO_BoxUpList
 * backs the grid and takes the edits, and it has to be opened before the dialog is shown. The
 * print, preview and design actions do not read the grid's rows. They query the server again by
 * RelatedBillNo into ADO_Print for the header and ADO_Delta for the lines whose quantities differ.
 */
#include "kv/boxup/AcceptByBoxUnit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"

namespace {

// CYSL = SL1 - SL; the print's DiffSL is the same difference.
void addDifference(kv::DataSet& set, const char* name)
{
    set.addCalcField(QString::fromLatin1(name), kv::FieldType::Float);
}

// Shared by both datasets, so it runs against whichever one is recalculating. With SL 10 and SL1 8
// the difference is -2: negative means short, positive means surplus.
void calcDifference(kv::DataSet& set)
{
    const double difference = set.fieldByName(u"SL1").asFloat() - set.fieldByName(u"SL").asFloat();
    set.fieldByName(u"CYSL").setFloat(difference);
    // Only ADO_Delta is given DiffSL; for the grid's dataset the lookup finds nothing and the
    // write is skipped.
    if (kv::Field print = set.findField(u"DiffSL"); print.isValid())
        print.setFloat(difference);
}

} // namespace

TAcceptByBox::TAcceptByBox(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("AcceptByBox"));
    setCaption(QStringLiteral("按箱验收"));
    resize(640, 420);

    ADO_BoxUpList = new kv::DataSet(QStringLiteral("ADO_BoxUpList"), this);
    ADO_Print = new kv::DataSet(QStringLiteral("ADO_Print"), this);
    ADO_Delta = new kv::DataSet(QStringLiteral("ADO_Delta"), this);
    addDifference(*ADO_BoxUpList, "CYSL");
    addDifference(*ADO_Delta, "CYSL");
    addDifference(*ADO_Delta, "DiffSL");
    ADO_BoxUpList->setOnCalcFields(calcDifference);
    ADO_Delta->setOnCalcFields(calcDifference);

    auto* heading = new QLabel(QStringLiteral("装箱单验收操作界面"), this);
    heading->setObjectName(QStringLiteral("cxLabel1"));

    auto* entry = new QWidget(this);
    entry->setObjectName(QStringLiteral("Panel1"));
    auto* entryLayout = new QHBoxLayout(entry);
    entryLayout->addWidget(new QLabel(QStringLiteral("装箱单号"), entry));
    cxTextEdit1 = new QLineEdit(entry);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    entryLayout->addWidget(cxTextEdit1);
    entryLayout->addWidget(new QLabel(QStringLiteral("收获数量"), entry));
    cxSpinEdit1 = new QSpinBox(entry);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    // The lower bound of 1 means a box cannot be accepted with a quantity of zero or less from
    // this field.
    cxSpinEdit1->setRange(1, 999999);
    cxSpinEdit1->setValue(1);
    entryLayout->addWidget(cxSpinEdit1);
    RzBitBtn1 = kv::createButton(entry, "RzBitBtn1", QStringLiteral("验收"));
    entryLayout->addWidget(RzBitBtn1);
    RzMenuButton1 = new QToolButton(entry);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据操作"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton1);
    QAction* print = menu->addAction(QStringLiteral("打印"));
    print->setObjectName(QStringLiteral("N1"));
    QAction* browse = menu->addAction(QStringLiteral("浏览"));
    browse->setObjectName(QStringLiteral("N2"));
    QAction* setup = menu->addAction(QStringLiteral("打印设置"));
    setup->setObjectName(QStringLiteral("N3"));
    RzMenuButton1->setMenu(menu);
    entryLayout->addWidget(RzMenuButton1);
    RzBitBtn2 = kv::createButton(entry, "RzBitBtn2", QStringLiteral("退出"));
    entryLayout->addWidget(RzBitBtn2);

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setReadOnly(true);
    const std::pair<const char*, const char*> columns[] = {
        {"DJBH", "装箱单号"}, {"BoxID", "箱号"},     {"SL", "装箱数"},  {"SL1", "收货数"},
        {"CYSL", "差异数量"}, {"Acception", "验收"}, {"Remark", "备注"}};
    // The titles are Chinese and need decoding as UTF-8; the field names are plain ASCII, so
    // Latin-1 is enough.
    for (const auto& [field, title] : columns)
        cxGrid1DBTableView1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    cxGrid1DBTableView1->setDataSet(ADO_BoxUpList);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(entry);
    layout->addWidget(cxGrid1DBTableView1, 1);

    // Both entry fields are filtered through the form so that Enter can move the focus before the
    // field itself handles the key.
    cxTextEdit1->installEventFilter(this);
    cxSpinEdit1->installEventFilter(this);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TAcceptByBox::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TAcceptByBox::RzBitBtn2Click);
    kv::connect(print, &QAction::triggered, this, &TAcceptByBox::N1Click);
    kv::connect(browse, &QAction::triggered, this, &TAcceptByBox::N2Click);
    kv::connect(setup, &QAction::triggered, this, &TAcceptByBox::N3Click);
    kv::centreOnScreen(*this);
}

TAcceptByBox::~TAcceptByBox() = default;

// Starts each showing with an empty number and the focus in that field, so a box number can be
// entered straight away.
void TAcceptByBox::doShow()
{
    cxTextEdit1->clear();
    cxTextEdit1->setFocus();
}

// Enter walks the operator from the number to the quantity and then to the accept button. It only
// moves the focus; nothing is accepted until the button itself is pressed.
bool TAcceptByBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main keyboard's key and Key_Enter the keypad's; both have to be
        // tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cxTextEdit1)
                cxSpinEdit1->setFocus();
            else if (watched == cxSpinEdit1)
                RzBitBtn1->setFocus();
            // Returning true consumes the key, so the field that had the focus never sees it.
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// Accepts one box: checks the number, writes the row locally, then sends it to the server. Each
// failing path leaves the typed number and quantity in place for another try; only success clears
// them.
void TAcceptByBox::RzBitBtn1Click()
{
    const QString number = cxTextEdit1->text().trimmed();
    if (number.isEmpty()) {
        kv::messageBox(QStringLiteral("请输入装箱单号..."), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        cxTextEdit1->setFocus();
        return;
    }
    // The active test comes first so that locate is not called on a closed dataset. A successful
    // locate also makes the found row current, and the edit below relies on that.
    if (!ADO_BoxUpList->isActive() || !ADO_BoxUpList->locate(QStringLiteral("DJBH"), number)) {
        kv::messageBox(QStringLiteral("装箱单号输入有误，请重新输入！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        cxTextEdit1->setFocus();
        return;
    }
    ADO_BoxUpList->edit();
    // The quantity replaces SL1 and is not added to it: accepting a box with 8 and then again with
    // 2 leaves 2.
    ADO_BoxUpList->fieldByName(u"SL1").setFloat(cxSpinEdit1->value());
    ADO_BoxUpList->fieldByName(u"Acception").setString(QStringLiteral("1"));
    ADO_BoxUpList->fieldByName(u"Accepter").setString(kv::mainWindow()->UserName.trimmed());
    // The date comes from GetServerDate and not from the workstation's clock; it is stored as text
    // without a time of day.
    ADO_BoxUpList->fieldByName(u"AccTime").setString(GetServerDate().toString(QStringLiteral("yyyy-MM-dd")));
    ADO_BoxUpList->post();
    bool saved = false;
    // The row is already posted in the dataset at this point, so both a false result and an
    // exception must undo it, or the grid would show an acceptance that was not saved.
    try {
        saved = SaveADODataSet(*ADO_BoxUpList);
    } catch (...) {
        ADO_BoxUpList->cancelChanges();
        // Rethrown after the undo so that the original error still reaches the caller; the message
        // below covers only a plain false result.
        throw;
    }
    if (!saved) {
        // The row goes back to what the server holds.
        ADO_BoxUpList->cancelChanges();
        kv::showError(QStringLiteral("验收失败！"));
        return;
    }
    kv::messageBox(QStringLiteral("验收成功,数据已经提交到后台数据"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
    // Resets the entry for the next box, with the quantity back at 1.
    cxTextEdit1->clear();
    cxSpinEdit1->setValue(1);
    cxTextEdit1->setFocus();
}

// Every acceptance is saved as it is made, so leaving with mrCancel discards no accepted box.
void TAcceptByBox::RzBitBtn2Click() { setModalResult(kv::mrCancel); }

// Fills the two print datasets from the server. Both queries depend on RelatedBillNo, which must
// be set before any menu action is used.
bool TAcceptByBox::openPrint()
{
    try {
        // The inner join yields a header only when DM1 matches a storageID in StorageList. If this
        // query throws, the one for the lines is not run.
        OpenServerQuery(
            QStringLiteral("SELECT A.DJGL,A.DJBH,A.DM1,cl.storageName,cl.LXDH,cl.LXDZ  FROM "
                           "WholeSaleBoxUpList A INNER JOIN StorageList cl ON A.DM1=cl.storageID WHERE DJGL=")
                + quotedSql(RelatedBillNo) + QStringLiteral(" "),
            QString(), *ADO_Print);
        // Only rows with a difference are fetched: 10 packed and 10 received is left out, 10
        // packed and 8 received is printed with -2. A NULL in either column also keeps a row out,
        // since SQL does not treat that comparison as true.
        OpenServerQuery(QStringLiteral(" SELECT  *  FROM WholeSaleBoxUpList WHERE DJGL=") + quotedSql(RelatedBillNo)
                            + QStringLiteral(" and sl<>sl1"),
                        QString(), *ADO_Delta);
    } catch (...) {
        // the print goes on with what could be read
    }
    return true;
}

namespace {

// Builds the report that print, preview and design share. The lines drive it, and the header is
// registered under the name ADO_Print before the template is loaded. The datasets are passed as
// pointers and stay owned by the form.
std::unique_ptr<kv::report::Report> boxReport(kv::DataSet* lines, kv::DataSet* header)
{
    auto report = std::make_unique<kv::report::Report>(lines, QStringLiteral("按箱验收单"));
    report->addDataSet(QStringLiteral("ADO_Print"), header);
    report->loadTemplate(kv::programFile(QStringLiteral("report/按箱验收单.rtm")));
    return report;
}

} // namespace

void TAcceptByBox::N1Click()
{
    // With no rows in the grid there is nothing to print, so the server is not asked.
    if (!ADO_BoxUpList->isActive() || ADO_BoxUpList->isEmpty())
        return;
    openPrint();
    // The report is a temporary that is destroyed at the end of this statement, while both
    // datasets live on in the form.
    boxReport(ADO_Delta, ADO_Print)->print();
}

void TAcceptByBox::N2Click()
{
    openPrint();
    boxReport(ADO_Delta, ADO_Print)->preview();
}

void TAcceptByBox::N3Click()
{
    openPrint();
    boxReport(ADO_Delta, ADO_Print)->design();
}
