/*
 * Edits the settlement flags of two tables, vip_TranCD and AccountCloseMode, side by side in one
 * window. Showing it opens both sets and turns empty flags into 0; the operator then changes check
 * boxes in the grids, and saving sends each set with pending changes to the server in a fixed
 * order. Both grids come from one builder and differ only in their key and caption fields. The
 * names in kFlags must match the flag columns of that builder, or a shown flag would miss the
 * clean-up.
 */
#include "SetJieSuanWay.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The fields settleEmptyFlags normalises, in both tables alike.
const char* const kFlags[] = {"JIESUANWAY", "JieSuanWayDLS", "JieSuanWayDLSPOS"};

// The parameters code and title are field names, not texts: CODE and CHNNAME for one table,
// CLOSEID and CLOSENAME for the other. The column headings are the same in both grids.
kv::DataGrid* wayGrid(const char* name, const char* code, const char* title, QWidget* parent)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    kv::GridColumn key;
    key.fieldName = QString::fromLatin1(code);
    key.title = QStringLiteral("编号");
    key.width = 60;
    key.readOnly = true;
    grid->addColumn(key);
    // Copied from the key column so that it is read-only as well; only the field, heading and
    // width are replaced.
    kv::GridColumn caption = key;
    caption.fieldName = QString::fromLatin1(title);
    caption.title = QStringLiteral("结算方式");
    caption.width = 140;
    grid->addColumn(caption);
    for (const auto& [field, text, shown] :
         {std::tuple{"JIESUANWAY", "需要结算(门店)", true}, std::tuple{"JieSuanWayDLS", "需要结算(代理商商店)", true},
          std::tuple{"JieSuanWayDLSPOS", "需要结算(代理商商店)", false}}) {
        kv::GridColumn flag;
        flag.fieldName = QString::fromLatin1(field);
        flag.title = QString::fromUtf8(text);
        flag.width = 150;
        flag.checkBox = true;
        // JieSuanWayDLSPOS gets a column that is not shown. It still belongs to the rows, so its
        // empty values are set to 0 and saved with the others.
        flag.visible = shown;
        grid->addColumn(flag);
    }
    return grid;
}

// Every flag that reads as 0 (0 or empty) becomes 0; every row is then pending.
void settleEmptyFlags(kv::DataSet& set)
{
    for (set.first(); !set.eof(); set.next()) {
        // Each row is edited and posted even when its flags already hold numbers. Once the window
        // has shown rows, a save therefore has something to send though the operator changed
        // nothing.
        set.edit();
        for (const char* flag : kFlags)
            if (kv::Field f = set.findField(flag);
                f.isValid() && (f.isNull() || f.asString().trimmed().toDouble() == 0))
                f.setInteger(0);
        set.post();
    }
    set.first();
}

} // namespace

TfrmJieSuanWaySet::TfrmJieSuanWaySet()
{
    setObjectName(QStringLiteral("frmJieSuanWaySet"));
    setCaption(QStringLiteral("结算方式属性设置"));
    setFormStyle(kv::FormStyle::MdiChild);
    resize(760, 600);
    ADO_TranCD = new kv::DataSet(QStringLiteral("ADO_TranCD"), this);
    ADO_CloseMode = new kv::DataSet(QStringLiteral("ADO_CloseMode"), this);
    auto* layout = new QVBoxLayout(this);
    auto* grids = new QHBoxLayout;
    layout->addLayout(grids, 1);
    // Adding the grid to the box's layout makes the box its parent, in place of the window given
    // to wayGrid.
    const auto group = [this, grids](const char* title, kv::DataGrid* grid) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(grid);
        grids->addWidget(box);
    };
    DBGridEh1 = wayGrid("DBGridEh1", "CODE", "CHNNAME", this);
    DBGridEh1->setDataSet(ADO_TranCD);
    group("VIP充值单/储值卡充值结算方式", DBGridEh1);
    DBGridEh2 = wayGrid("DBGridEh2", "CLOSEID", "CLOSENAME", this);
    DBGridEh2->setDataSet(ADO_CloseMode);
    group("门店销售单结算方式", DBGridEh2);
    auto* note = new QLabel(
        QStringLiteral(
            "需要结算(门店)：是指总部对直营店需要进行结算的科目设置，选中则需要结算，不选则反之\n"
            "需要结算(代理商商店)：是指当总部与代理商进行结算时，客户在代理商店进行充值/消费时的结算科目设置\n"
            "    VIP充值单/储值卡充值单等单据需要总部与代理商结算为应收款，因此选中科目的金额在应收款中为正值\n"
            "    门店销售单的科目的金额(如VIP卡消费)需要抵消掉总部对代理商的应收款，因此系统在计算值应付款取负值"),
        this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* warning = new QLabel(QStringLiteral("重要：一旦设置保存后建议不要修改"), this);
    warning->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(warning);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    RzBitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("退出"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TfrmJieSuanWaySet::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

TfrmJieSuanWaySet::~TfrmJieSuanWaySet() = default;

// Reads both tables afresh at each showing. The flags can be normalised only after the sets are
// open, since their fields come from the queries.
void TfrmJieSuanWaySet::doShow()
{
    OpenServerQuery(QStringLiteral("select * from vip_TranCD"), QString(), *ADO_TranCD);
    OpenServerQuery(QStringLiteral("select * from AccountCloseMode"), QString(), *ADO_CloseMode);
    settleEmptyFlags(*ADO_TranCD);
    settleEmptyFlags(*ADO_CloseMode);
}

// The first table, then the second; success is said only when each pending table was accepted, and
// a refused first table leaves the second unsent.
void TfrmJieSuanWaySet::RzBitBtn1Click()
{
    // Shared by a refusal and an exception, so both are reported in the same form with their
    // reason.
    const auto failed = [](const QString& reason) {
        kv::messageBox(QStringLiteral("保存失败，原因是：") + reason, QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
    };
    try {
        for (const auto& [set, table] :
             {std::pair{ADO_TranCD, "vip_TranCD"}, std::pair{ADO_CloseMode, "AccountCloseMode"}}) {
            // A set that was never opened, or one without pending changes, is passed over and does
            // not count as a failure.
            if (!set->isActive())
                continue;
            // Comes before the question about pending changes, so that a check box still being
            // edited is included in the save.
            set->checkBrowseMode();
            if (!set->pendingChanges())
                continue;
            // A refusal is reported by table name and leaves the method at once, which also skips
            // the success message below.
            if (!SaveADODataSet(*set)) {
                failed(QStringLiteral("服务器拒绝保存%1的结算方式").arg(QLatin1String(table)));
                return;
            }
        }
    } catch (const std::exception& e) {
        failed(QString::fromUtf8(e.what()));
        return;
    }
    kv::messageBox(QStringLiteral("恭喜，保存成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
}

// Closing frees the window, so no pointer to it may be used afterwards; opening it again takes a
// new object that reads the tables anew.
void TfrmJieSuanWaySet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TfrmJieSuanWaySet)
