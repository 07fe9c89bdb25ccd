/*
 * Asks for a discount and writes it, with the prices and amounts that follow from it, into the
 * lines of an open document. Mode decides which lines change: 0 takes all lines with the current
 * line's product, other values take the lines of the class chosen in the box. The caller sets
 * Mode, Lines, ProType and the preselected class before showing the form, since FormShow already
 * reads some of them. Confirming validates the number, runs applyTo and then closes with mrOk.
 */
#include "DiscountUnit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

#include "LinePricing.h"

TFrmDiscount::TFrmDiscount(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("FrmDiscount"));
    setCaption(QStringLiteral("折扣修改"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    cds = new kv::DataSet(QStringLiteral("cds"), this);

    auto* layout = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("折扣"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Routes the key presses of Edit1 through eventFilter below.
    Edit1->installEventFilter(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 0, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* classRow = new QHBoxLayout(Panel1);
    classRow->setContentsMargins(0, 0, 0, 0);
    Label2 = new QLabel(QStringLiteral("大类"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    classRow->addWidget(Label2);
    classRow->addWidget(ComboBox1, 1);
    layout->addWidget(Panel1, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // Cancel closes through its modal result alone. The confirm button gets none, so that
    // BitBtn1Click can keep the form open on bad input.
    setButtonModalResult(BitBtn2, kv::mrCancel);
    kv::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

TFrmDiscount::~TFrmDiscount() = default;

void TFrmDiscount::doShow() { FormShow(); }

// The form is freed on closing, so a caller must not rely on it afterwards.
void TFrmDiscount::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TFrmDiscount::FormShow()
{
    Edit1->clear();
    if (Mode == 1) {
        GetBasalData(*cds, QStringLiteral("select ggdm,ggmc from spproperty1 order by ggdm"));
        ComboBox1->clear();
        for (cds->first(); !cds->eof(); cds->next())
            ComboBox1->addItem(QLatin1Char('[') + cds->fieldByName(u"ggdm").asString().trimmed() + QLatin1Char(']')
                               + cds->fieldByName(u"ggmc").asString().trimmed());
        // The search text must be built in the same "[code]name" form as the entries above,
        // because findText looks for the whole text. Without a match the first class stays
        // selected.
        const int preselected = ComboBox1->findText(QLatin1Char('[') + ClassCode + QLatin1Char(']') + ClassName);
        if (preselected >= 0)
            ComboBox1->setCurrentIndex(preselected);
    }
    Edit1->setFocus();
}

bool TFrmDiscount::eventFilter(QObject* watched, QEvent* event)
{
    // The discount takes digits, the point, Backspace and Escape.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Keys without text, such as the arrows, pass untouched.
        if (!typed.isEmpty() && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Escape) {
            const QChar c = typed.front();
            // Control characters are not printable and pass too, which keeps Enter and the
            // clipboard shortcuts working. Returning true swallows the key.
            if (c.isPrint() && !(c >= u'0' && c <= u'9') && c != u'.')
                return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TFrmDiscount::BitBtn1Click()
{
    bool number = false;
    // The key filter still lets "1.2.3" be typed and does not see pasted text, so the whole text
    // is checked here. An empty field also fails the conversion.
    const double discount = Edit1->text().trimmed().toDouble(&number);
    if (!number) {
        kv::messageBox(QStringLiteral("请输入正确的折扣！"), QString());
        Edit1->setFocus();
        return;
    }
    // The discount is a factor, not a percentage: 0.8 and 1 are accepted, 80 is refused.
    if (discount > 1) {
        kv::messageBox(QStringLiteral("折扣不能大于1，请重新输入！！！"), QString());
        Edit1->setFocus();
        return;
    }
    // Without an active line set nothing is changed, yet the form still closes with mrOk.
    if (Lines != nullptr && Lines->isActive())
        applyTo(discount);
    setModalResult(kv::mrOk);
}

// Looks up the product's dldm in ProType. An empty result means there is no active product table
// or no class for the product.
QString TFrmDiscount::classOf(const QString& productId)
{
    if (ProType == nullptr || !ProType->isActive())
        return {};
    return ProType->lookup(QStringLiteral("productid"), {productId}, QStringLiteral("dldm")).toString().trimmed();
}

void TFrmDiscount::applyTo(double discount)
{
    kv::DataSet& lines = *Lines;
    // Read before the loop, which moves the cursor away from the line the user stood on.
    const QString product = lines.fieldByName(u"productid").asString().trimmed();
    const QString entry = ComboBox1->currentText();
    const qsizetype open = entry.indexOf(u'[');
    // For "[12]abc" the brackets are at 0 and 3, so mid(1, 2) yields "12". An entry without an
    // opening bracket gives an empty code.
    const QString classCode = open < 0 ? QString() : entry.mid(open + 1, entry.indexOf(u']') - open - 1);
    // By product every line of the document counts, by class the lines the view shows; the view's
    // filter stays as the business-way tab set it.
    const QString filterText = lines.filter();
    const bool filtered = lines.filtered();
    lines.disableControls();
    if (Mode == 0)
        lines.setFiltered(false);
    // A field that cannot take its value is left as it is; the others still change.
    const auto setField = [&lines](const char* field, double value) {
        try {
            lines.fieldByName(field).setFloat(RoundMoney(value));
        } catch (...) {
        }
    };
    for (lines.first(); !lines.eof(); lines.next()) {
        const QString code = lines.fieldByName(u"productid").asString().trimmed();
        // The check for an empty class code keeps products without a class from matching an empty
        // choice.
        const bool chosen = Mode == 0 ? code.compare(product, Qt::CaseInsensitive) == 0
                                      : !classCode.isEmpty() && classOf(code) == classCode;
        if (!chosen)
            continue;
        lines.edit();
        // With a discount of 0.8 and a BZJ of 50, DJ becomes 40. JE is worked out from BZJE and
        // not from the rounded DJ, so the rounding of one does not carry into the other. A null
        // base leaves its target field unchanged.
        setField("ZK", discount);
        if (!lines.fieldByName(u"BZJ").isNull())
            setField("DJ", discount * lines.fieldByName(u"BZJ").asFloat());
        if (!lines.fieldByName(u"BZJE").isNull())
            setField("JE", discount * lines.fieldByName(u"BZJE").asFloat());
        lines.post();
    }
    // Puts the filter back only if it was on before; in the other modes it was never switched off.
    if (Mode == 0 && filtered) {
        lines.setFilter(filterText);
        lines.setFiltered(true);
    }
    lines.enableControls();
}
