#include "kv/framework/FilterUnit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"

#include "ModuleInstance_p.h"

QList<QPair<QString, QString>> FilterFieldList;
qint16 FilterFieldCount = 0;
QString CustomFilterText;

namespace {

QPointer<TFormFilterUnit> g_filterForm;

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// The field name of an entry "caption(FIELD)": after the last "(" up to the closing character, so
// a caption that holds "(" itself still gives the field.
QString fieldNameOf(const QString& entry)
{
    const QString text = entry.trimmed();
    const qsizetype open = text.lastIndexOf(u'(') + 1;
    return text.mid(open, text.size() - open - 1);
}

} // namespace

TFormFilterUnit::TFormFilterUnit()
{
    setObjectName(QStringLiteral("FormFilterUnit"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCaption(QStringLiteral("Custom Filter"));
    resize(444, 311);

    cbbFieldName = makeCombo(this, "cbbFieldName");
    cbbOperator = makeCombo(this, "cbbOperator");
    cbbOperator->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="),
                           QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("LIKE")});
    cxValues = new QLineEdit(this);
    cxValues->setObjectName(QStringLiteral("cxValues"));
    RBAND = new QRadioButton(QStringLiteral("并且"), this);
    RBAND->setObjectName(QStringLiteral("RBAND"));
    RBOR = new QRadioButton(QStringLiteral("或则"), this);
    RBOR->setObjectName(QStringLiteral("RBOR"));
    rzbtnsave = kv::createButton(this, "rzbtnsave", QStringLiteral("添加"));
    rzbtClear = kv::createButton(this, "rzbtClear", QStringLiteral("清除"));
    mmoFilterStr = new QPlainTextEdit(this);
    mmoFilterStr->setObjectName(QStringLiteral("mmoFilterStr"));
    mmoFilterStr->setReadOnly(true);
    mmoFilterStr->setLineWrapMode(QPlainTextEdit::NoWrap);
    rzbtOK = kv::createButton(this, "rzbtOK", QStringLiteral("过滤"));
    rzbtcancel = kv::createButton(this, "rzbtcancel", QStringLiteral("退出"));

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel(QStringLiteral("过滤字段"), this), 0, 0);
    inputs->addWidget(new QLabel(QStringLiteral("运算符"), this), 0, 1);
    inputs->addWidget(new QLabel(QStringLiteral("过滤值"), this), 0, 2);
    inputs->addWidget(cbbFieldName, 1, 0);
    inputs->addWidget(cbbOperator, 1, 1);
    inputs->addWidget(cxValues, 1, 2);
    inputs->setColumnStretch(0, 2);
    inputs->setColumnStretch(2, 2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(RBAND);
    middle->addWidget(RBOR);
    middle->addStretch();
    middle->addWidget(rzbtnsave);
    middle->addWidget(rzbtClear);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(rzbtOK);
    bottom->addWidget(rzbtcancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(middle);
    layout->addWidget(mmoFilterStr, 1);
    layout->addLayout(bottom);

    kv::connect(rzbtnsave, &QPushButton::clicked, this, &TFormFilterUnit::rzbtnsaveClick);
    kv::connect(rzbtClear, &QPushButton::clicked, this, &TFormFilterUnit::rzbtClearClick);
    kv::connect(RBAND, &QRadioButton::clicked, this, &TFormFilterUnit::RBANDClick);
    kv::connect(RBOR, &QRadioButton::clicked, this, &TFormFilterUnit::RBANDClick);
    kv::connect(rzbtOK, &QPushButton::clicked, this, &TFormFilterUnit::rzbtOKClick);
    kv::connect(rzbtcancel, &QPushButton::clicked, this, &TFormFilterUnit::rzbtcancelClick);
}

TFormFilterUnit::~TFormFilterUnit() = default;

void TFormFilterUnit::setInputsEnabled(bool enabled)
{
    for (QWidget* input :
         {static_cast<QWidget*>(cbbFieldName), static_cast<QWidget*>(cbbOperator), static_cast<QWidget*>(cxValues)})
        input->setEnabled(enabled);
}

void TFormFilterUnit::resetConnectives(bool enabled)
{
    // Both unchecked: an exclusive pair keeps one checked unless exclusivity is off meanwhile.
    RBAND->setAutoExclusive(false);
    RBOR->setAutoExclusive(false);
    RBAND->setChecked(false);
    RBOR->setChecked(false);
    RBAND->setAutoExclusive(true);
    RBOR->setAutoExclusive(true);
    RBAND->setEnabled(enabled);
    RBOR->setEnabled(enabled);
}

void TFormFilterUnit::doShow()
{
    const int count = std::max<int>(FilterFieldCount, 0);
    FilterFieldList.resize(count);
    cbbFieldName->clear();
    for (const auto& [field, caption] : std::as_const(FilterFieldList)) {
        if (!caption.trimmed().isEmpty())
            cbbFieldName->addItem(caption + QStringLiteral("(") + field + QStringLiteral(")"));
    }
    m_lines.clear();
    mmoFilterStr->clear();
    resetConnectives(false);
    cbbFieldName->setEditText(QString());
    cbbOperator->setEditText(QString());
    cxValues->clear();
    setInputsEnabled(true);
}

void TFormFilterUnit::rzbtnsaveClick()
{
    QString line;
    if (RBAND->isChecked())
        line = QStringLiteral(" AND ");
    else if (RBOR->isChecked())
        line = QStringLiteral(" OR ");
    const QString field = fieldNameOf(cbbFieldName->currentText());
    const QString op = cbbOperator->currentText().trimmed();
    if (!field.isEmpty() && !op.isEmpty()) {
        QString value = cxValues->text().trimmed().toUpper();
        ReplaceSubstring(value, QStringLiteral("'"), QStringLiteral("''"));
        const QString valuePart = op.compare(u"LIKE", Qt::CaseInsensitive) == 0
                                      ? QStringLiteral(" '%") + value + QStringLiteral("%'")
                                      : QStringLiteral("'") + value + QStringLiteral("'");
        line += QStringLiteral(" ") + field + QStringLiteral(" ") + op + QStringLiteral(" ") + valuePart;
    }
    m_lines.append(line);
    mmoFilterStr->setPlainText(m_lines.join(u'\n'));
    resetConnectives(true);
    cbbFieldName->setEditText(QString());
    cbbOperator->setEditText(QString());
    cxValues->clear();
    setInputsEnabled(false);
}

void TFormFilterUnit::RBANDClick() { setInputsEnabled(true); }

void TFormFilterUnit::rzbtClearClick()
{
    m_lines.clear();
    mmoFilterStr->clear();
    setInputsEnabled(true);
    resetConnectives(false);
}

void TFormFilterUnit::rzbtOKClick()
{
    CustomFilterText.clear();
    for (const QString& line : std::as_const(m_lines))
        CustomFilterText += line + QStringLiteral("\r\n");
    FilterFieldList.clear();
    setModalResult(kv::mrOk);
}

void TFormFilterUnit::rzbtcancelClick()
{
    FilterFieldList.clear();
    setModalResult(kv::mrCancel);
}

TFormFilterUnit* FormFilterUnit() { return moduleInstance(g_filterForm); }
