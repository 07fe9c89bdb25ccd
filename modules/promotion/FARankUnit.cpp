/*
 * Shows a bill's schemes as a list and lets the user move one a step at a time. doShow copies the
 * caller's lines into ListBox1 and m_schemes, which must stay in step row by row, as swap finds a
 * scheme by its list position. The two buttons only check the edges and pass positions to swap,
 * which writes to the server first and then changes the list and the lines.
 */
#include "FARankUnit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

TFARankFrm::TFARankFrm(kv::DataSet* lines, QWidget* parent) : kv::Form(parent), m_lines(lines)
{
    setObjectName(QStringLiteral("FARankFrm"));
    setCaption(QStringLiteral("等级处理"));
    resize(420, 360);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("当前选中的方案名称是："), this));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    left->addWidget(ListBox1, 1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    left->addWidget(Edit1);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    btnUp = new QPushButton(QStringLiteral("上移"), this);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    btnDown = new QPushButton(QStringLiteral("下移"), this);
    btnDown->setObjectName(QStringLiteral("btnDown"));
    right->addWidget(btnUp);
    right->addWidget(btnDown);
    right->addStretch();
    layout->addLayout(right);
    kv::connect(ListBox1, &QListWidget::currentTextChanged, this,
                [this](const QString& text) { Edit1->setText(text); });
    kv::connect(btnUp, &QPushButton::clicked, this, &TFARankFrm::btnUpClick);
    kv::connect(btnDown, &QPushButton::clicked, this, &TFARankFrm::btnDownClick);
}

void TFARankFrm::doShow()
{
    ListBox1->clear();
    m_schemes.clear();
    // The rows must come in priority order without gaps, because swap takes a row's position as
    // its SPXH and never reads the old number.
    for (m_lines->first(); !m_lines->eof(); m_lines->next()) {
        ListBox1->addItem(m_lines->fieldByName(u"ProDescr").asString());
        m_schemes << m_lines->fieldByName(u"ProListDJBH").asString().trimmed();
    }
    btnUp->setEnabled(!m_schemes.isEmpty());
    btnDown->setEnabled(!m_schemes.isEmpty());
    if (!m_schemes.isEmpty()) {
        // The walk leaves the lines at their end; going back to the first matches them to the
        // selected row 0.
        m_lines->first();
        ListBox1->setCurrentRow(0);
    }
}

void TFARankFrm::btnUpClick()
{
    btnDown->setEnabled(true);
    const int p = ListBox1->currentRow() + 1;
    // Position 1 is the top, and 0 means no row is selected; both end here without a write.
    if (p <= 1) {
        btnUp->setEnabled(false);
        return;
    }
    swap(p, p - 1);
}

void TFARankFrm::btnDownClick()
{
    btnUp->setEnabled(true);
    const int p = ListBox1->currentRow() + 1;
    if (p <= 0 || p >= ListBox1->count()) {
        btnDown->setEnabled(false);
        return;
    }
    swap(p, p + 1);
}

// A line is found by its bill and its scheme, so namesakes keep their places; the moved one passes
// through a negative number while the other takes its place. The three statements go as one text.
void TFARankFrm::swap(int p, int q)
{
    const QString bill = m_lines->fieldByName(u"DJBH").asString().trimmed();
    const QString moved = m_schemes.at(p - 1);
    const QString other = m_schemes.at(q - 1);
    const auto set = [&bill](const QString& scheme, int number) {
        return QStringLiteral("Update FA_PeiListMX Set SPXH=%1 Where DJBH=").arg(number) + quotedSql(bill)
               + QStringLiteral(" and ProListDJBH=") + quotedSql(scheme);
    };
    // Moving position 3 up (p=3, q=2) sends moved=-3, other=3, moved=2, so the two lines never
    // hold the same number between statements.
    const QString text = set(moved, -p) + QLatin1Char('\n') + set(other, p) + QLatin1Char('\n') + set(moved, q);
    bool written = false;
    // An exception and a false answer count alike as a refusal; nothing local has changed yet, so
    // the old order simply stays.
    try {
        written = CallUpDateTableSTR(text, QStringLiteral("0"));
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        kv::messageDlg(QStringLiteral("优先级保存失败，顺序未改变！"), kv::MessageKind::Error);
        return;
    }
    m_schemes.swapItemsAt(p - 1, q - 1);
    // takeItem hands over the item and insertItem gives it back to the list. Selecting it again
    // lets repeated clicks carry the same scheme on.
    QListWidgetItem* item = ListBox1->takeItem(p - 1);
    ListBox1->insertItem(q - 1, item);
    ListBox1->setCurrentRow(q - 1);
    for (const auto& [scheme, number] : {std::pair{moved, q}, std::pair{other, p}})
        if (m_lines->locate(QStringLiteral("ProListDJBH"), scheme)) {
            // An edit that was already open on the lines is left open; only one begun here is
            // posted.
            const bool wasBrowsing = m_lines->state() == kv::DataSetState::Browse;
            m_lines->edit();
            m_lines->fieldByName(u"SPXH").setInteger(number);
            if (wasBrowsing)
                m_lines->post();
        }
}
