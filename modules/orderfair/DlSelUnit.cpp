/*
 * Offers the product classes that a fair does not hold yet and prepares the chosen ones as new
 * rows of its class table. The base picker works from the two queries here: candidates come from
 * candidateQuery, while targetQuery gives an empty set that fillTarget fills from the current
 * candidate. Before saving, beforeSave checks the two optional parameters and writes them into
 * every target row. FairCode ties all of this together, since both queries and each new row use
 * it.
 */
#include "DlSelUnit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

namespace {

ScopePickerTexts classTexts()
{
    return {QStringLiteral("DlSel"),        QStringLiteral("大类组选择"),
            QStringLiteral("商品大类列表"), QStringLiteral("DLDM"),
            QStringLiteral("代码"),         QStringLiteral("DLMC"),
            QStringLiteral("名称"),         QStringLiteral("不存在待选的商品大类..."),
            QStringLiteral("保存"),         QStringLiteral("退出")};
}

} // namespace

TDlSel::TDlSel() : TScopePickerBase(classTexts())
{
    auto* group = new QGroupBox(QStringLiteral("订货会大类参数设置"), this);
    auto* form = new QFormLayout(group);
    edtSizeInNumb = new QLineEdit(group);
    edtSizeInNumb->setObjectName(QStringLiteral("edtSizeInNumb"));
    form->addRow(QStringLiteral("尺码参与数"), edtSizeInNumb);
    edtFrameRate = new QLineEdit(group);
    edtFrameRate->setObjectName(QStringLiteral("edtFrameRate"));
    form->addRow(QStringLiteral("公司结构比例"), edtFrameRate);
    extraArea()->addWidget(group);
    for (QLineEdit* field : {edtSizeInNumb, edtFrameRate}) {
        field->installEventFilter(this);
        kv::connect(field, &QLineEdit::editingFinished, this, [this, field] { checkField(field); });
        // An edit in either field forgets the refusal, so the next bad text is reported again.
        kv::connect(field, &QLineEdit::textChanged, this, [this] { m_refused = nullptr; });
    }
}

TDlSel::~TDlSel() = default;

QString TDlSel::candidateQuery() const
{
    // The columns are renamed to DLDM and DLMC, the names given in classTexts and read by
    // fillTarget. NOT EXISTS leaves out classes already entered for this fair; those of other
    // fairs remain on offer.
    return QStringLiteral("SELECT GGDM AS DLDM,GGMC AS DLMC FROM dbo.SpProperty1  WHERE NOT EXISTS(SELECT 1 FROM "
                          "dbo.OrderClassGLDL  WHERE dbo.OrderClassGLDL.DLDM =dbo.SpProperty1.GGDM  AND "
                          "dbo.OrderClassGLDL.LBDM=%1)")
        .arg(quotedSql(FairCode));
}

QString TDlSel::targetQuery() const
{
    // TOP 0 supplies the columns without rows, so the set holds new entries and beforeSave cannot
    // touch classes saved earlier.
    return QStringLiteral(" SELECT TOP 0 * FROM  dbo.OrderClassGLDL  WHERE dbo.OrderClassGLDL.LBDM=%1")
        .arg(quotedSql(FairCode));
}

void TDlSel::fillTarget()
{
    // Expects Target to be on a row that can be edited and Temp on the chosen candidate.
    Target->fieldByName(u"LBDM").setString(FairCode);
    Target->fieldByName(u"DLDM").setString(Temp->fieldByName(u"DLDM").asString());
}

bool TDlSel::valid(const QLineEdit* field) const
{
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    // "1.5" passes as a share but not as a size number. toInt also fails on a value beyond the int
    // range, such as "99999999999".
    if (field == edtSizeInNumb)
        text.toInt(&ok);
    else
        text.toDouble(&ok);
    return ok;
}

bool TDlSel::checkField(QLineEdit* field)
{
    if (valid(field))
        return true;
    // Leaving the field and pressing 保存 at once refuse the text once.
    if (!m_checking && m_refused != field) {
        // Opening the message moves the focus and can fire editingFinished again; the flag stops a
        // nested message.
        m_checking = true;
        m_refused = field;
        kv::messageDlg(QStringLiteral("非法数据，请重新输入！"), kv::MessageKind::Error);
        m_checking = false;
    }
    // Even when the message is held back, the field gets the focus and false is returned, so a
    // save stays blocked until the text is valid.
    field->setFocus();
    return false;
}

bool TDlSel::beforeSave()
{
    // Stops at the first bad field, so that one has the focus and a single message appears.
    for (QLineEdit* field : {edtSizeInNumb, edtFrameRate})
        if (!checkField(field))
            return false;
    const QString size = edtSizeInNumb->text().trimmed();
    const QString share = edtFrameRate->text().trimmed();
    // Both parameters are optional; with neither given the rows stay as fillTarget left them.
    if (size.isEmpty() && share.isEmpty())
        return true;
    Target->disableControls();
    for (Target->first(); !Target->eof(); Target->next()) {
        Target->edit();
        // An empty field leaves its column alone, while "0" is written like any other number. With
        // size "12" and no share, each row gets SizeInNumb "12" and FrameRate is untouched.
        if (!size.isEmpty())
            Target->fieldByName(u"SizeInNumb").setString(size);
        if (!share.isEmpty())
            Target->fieldByName(u"FrameRate").setString(share);
        Target->post();
    }
    Target->enableControls();
    return true;
}

// The size number takes digits, the share digits and a point; keys without text pass.
bool TDlSel::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == edtSizeInNumb || watched == edtFrameRate) && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            const QChar c = text.at(0);
            // The point is allowed for the share alone, matching the whole number that valid
            // demands for the size. Pasted text bypasses this filter and is caught by checkField.
            const bool allowed = c.isDigit() || (watched == edtFrameRate && c == u'.');
            if (!allowed)
                return true;
        }
    }
    return TScopePickerBase::eventFilter(watched, event);
}
