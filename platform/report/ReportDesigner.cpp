// The report's small designer.
#include <algorithm>
#include <array>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"

#include "ReportDesigner_p.h"

namespace kv::report {

namespace {

// The order of the combo box rows: currentBand() uses the row as an index into this array. The
// constructor also casts BandKind::Detail to a row, so its place here must equal its enum value.
constexpr std::array<BandKind, 5> Bands = {BandKind::Title, BandKind::PageHeader, BandKind::Detail, BandKind::Summary,
                                           BandKind::PageFooter};

QString bandCaption(BandKind kind)
{
    switch (kind) {
    case BandKind::Title: return QStringLiteral("标题");
    case BandKind::PageHeader: return QStringLiteral("页眉");
    case BandKind::Detail: return QStringLiteral("明细");
    case BandKind::Summary: return QStringLiteral("汇总");
    case BandKind::PageFooter: return QStringLiteral("页脚");
    }
    return {};
}

QString elementCaption(const ReportElement& e)
{
    const QString kind = e.kind == ElementKind::Label   ? QStringLiteral("文字")
                         : e.kind == ElementKind::Field ? QStringLiteral("字段")
                                                        : QStringLiteral("合计");
    return kind + u' ' + e.text;
}

// The box holds one decimal, so lengths are edited in tenths of a millimetre. `minimum` is 0 for
// positions and 1 for sizes, which keeps an element from shrinking to nothing.
QDoubleSpinBox* lengthBox(QWidget* parent, const char* name, double minimum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, 1000);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Edits go to m_t, a copy of the given definition, so cancelling leaves the caller's template as
// it was. The widgets are built first, then the signals connected, and the final showBand() fills
// everything in.
ReportDesigner::ReportDesigner(const ReportTemplate& definition, const QStringList& fields, const QString& path,
                               QWidget* parent)
    : QDialog(parent), m_t(definition), m_path(path)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("报表设计 - ") + (m_t.title.isEmpty() ? path : m_t.title));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_band = new QComboBox(this);
    m_band->setObjectName(QStringLiteral("cbBand"));
    for (BandKind k : Bands)
        m_band->addItem(bandCaption(k));
    // Rows are added and chosen before the signal is connected further down, because showBand()
    // needs widgets that don't exist yet at this point.
    m_band->setCurrentIndex(int(BandKind::Detail));
    m_bandHeight = lengthBox(this, "spBandHeight", 1);
    form->addRow(QStringLiteral("带区"), m_band);
    form->addRow(QStringLiteral("高度"), m_bandHeight);
    top->addLayout(form);

    m_elements = new QListWidget(this);
    m_elements->setObjectName(QStringLiteral("lbElements"));
    top->addWidget(m_elements);

    auto* place = new QHBoxLayout;
    m_x = lengthBox(this, "spX", 0);
    m_y = lengthBox(this, "spY", 0);
    m_w = lengthBox(this, "spW", 1);
    m_h = lengthBox(this, "spH", 1);
    for (QDoubleSpinBox* box : {m_x, m_y, m_w, m_h}) {
        place->addWidget(box);
        // lengthBox() has already set the range, so a value raised to the minimum there doesn't
        // arrive here as an edit.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { elementEdited(); });
    }
    top->addLayout(place);

    auto* adding = new QHBoxLayout;
    m_fields = new QComboBox(this);
    m_fields->setObjectName(QStringLiteral("cbFields"));
    m_fields->addItems(fields);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edText"));
    QPushButton* addField = button(this, "btnAddField", QStringLiteral("添加字段"));
    QPushButton* addSum = button(this, "btnAddSum", QStringLiteral("添加合计"));
    QPushButton* addLabel = button(this, "btnAddLabel", QStringLiteral("添加文字"));
    QPushButton* remove = button(this, "btnRemove", QStringLiteral("删除"));
    adding->addWidget(m_fields);
    adding->addWidget(addField);
    adding->addWidget(addSum);
    adding->addWidget(m_text);
    adding->addWidget(addLabel);
    adding->addWidget(remove);
    top->addLayout(adding);

    auto* ending = new QHBoxLayout;
    QPushButton* saveButton = button(this, "btnSave", QStringLiteral("保存"));
    QPushButton* cancel = button(this, "btnCancel", QStringLiteral("取消"));
    ending->addStretch();
    ending->addWidget(saveButton);
    ending->addWidget(cancel);
    top->addLayout(ending);

    connect(m_band, &QComboBox::currentIndexChanged, this, [this] { showBand(); });
    connect(m_bandHeight, &QDoubleSpinBox::valueChanged, this, [this](double h) {
        // showBand() sets this box too; without the check, that would count as a change made by
        // the user.
        if (!m_loading)
            currentBand().height = h;
    });
    connect(m_elements, &QListWidget::currentRowChanged, this, [this] { showElement(); });
    // Field and sum share the combo box as their source, while a label takes its text from the
    // line edit.
    connect(addField, &QPushButton::clicked, this, [this] { add(ElementKind::Field, m_fields->currentText()); });
    connect(addSum, &QPushButton::clicked, this, [this] { add(ElementKind::Sum, m_fields->currentText()); });
    connect(addLabel, &QPushButton::clicked, this, [this] { add(ElementKind::Label, m_text->text()); });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_elements->currentRow();
        // The row is -1 when nothing is selected.
        if (row < 0)
            return;
        currentBand().elements.removeAt(row);
        showBand();
        // showBand() refills the list and loses the selection, so it is set again afterwards.
        // Removing row 2 of three gives min(2, 1) = 1, the new last row; removing the only element
        // gives min(0, -1) = -1, no selection.
        m_elements->setCurrentRow(std::min(row, m_elements->count() - 1));
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showBand();
}

bool ReportDesigner::run() { return kv::execDialog(*this) == kv::mrOk; }

// A band the template lacks is created on the spot, so there is a band to return for each row.
// Creating one can move the others in memory, so don't hold a reference across a change of band.
ReportBand& ReportDesigner::currentBand() { return m_t.ensureBand(Bands[std::size_t(m_band->currentIndex())]); }

// List rows and the band's elements match one to one, which showBand() ensures by refilling the
// list. The pointer is good only until elements are added or removed; it is null when no row is
// selected.
ReportElement* ReportDesigner::currentElement()
{
    ReportBand& band = currentBand();
    const int row = m_elements->currentRow();
    return row >= 0 && row < band.elements.size() ? &band.elements[row] : nullptr;
}

void ReportDesigner::showBand()
{
    m_loading = true;
    ReportBand& band = currentBand();
    // Has to come before the list is cleared: clearing drops the current row, which can run
    // showElement(), and that ends by setting m_loading to false.
    m_bandHeight->setValue(band.height);
    m_elements->clear();
    for (const ReportElement& e : band.elements)
        m_elements->addItem(elementCaption(e));
    m_loading = false;
    // Called directly because a list that had no current row reports no change when cleared, and
    // the place boxes would stay enabled without an element.
    showElement();
}

void ReportDesigner::showElement()
{
    const ReportElement* e = currentElement();
    // Each setValue() below emits valueChanged. Without this flag, setting x would make
    // elementEdited() write the previous element's y, width and height into the newly selected
    // one.
    m_loading = true;
    for (QDoubleSpinBox* box : {m_x, m_y, m_w, m_h})
        box->setEnabled(e != nullptr);
    // With no element the boxes keep their last numbers but are disabled.
    if (e) {
        m_x->setValue(e->rect.x());
        m_y->setValue(e->rect.y());
        m_w->setValue(e->rect.width());
        m_h->setValue(e->rect.height());
    }
    m_loading = false;
}

void ReportDesigner::elementEdited()
{
    if (m_loading)
        return;
    // The rectangle is rebuilt from all four boxes whichever one changed; kind, text and alignment
    // stay as they are.
    if (ReportElement* e = currentElement())
        e->rect = QRectF(m_x->value(), m_y->value(), m_w->value(), m_h->value());
}

void ReportDesigner::add(ElementKind kind, const QString& text)
{
    // Covers both an empty line edit and a combo box without fields.
    if (text.trimmed().isEmpty())
        return;
    ReportBand& band = currentBand();
    // The new element goes to the right of the furthest right edge: with elements ending at 20 and
    // 50 mm it starts at 50, and in an empty band at 0.
    double right = 0;
    for (const ReportElement& e : band.elements)
        right = std::max(right, e.rect.right());
    // Labels get 4 mm per character but at least 10: two characters give max(10, 8) = 10 mm, five
    // give 20. Fields and sums start at 20 mm, since their text length isn't known here.
    const double width = kind == ElementKind::Label ? std::max(10.0, 4.0 * double(text.size())) : 20.0;
    // The height is at most 6 mm and no more than the band's. Label text keeps its outer blanks,
    // while field names are trimmed so that they can be looked up.
    band.elements.append({kind, QRectF(right, 0, width, std::min(band.height, 6.0)), ElementAlign::Left,
                          kind == ElementKind::Label ? text : text.trimmed()});
    showBand();
    // Selecting the new last row loads its numbers into the place boxes, ready for adjusting.
    m_elements->setCurrentRow(m_elements->count() - 1);
}

void ReportDesigner::save()
{
    // Without a path nothing is written and the dialog is just accepted; the caller picks up the
    // template through result().
    if (!m_path.isEmpty()) {
        try {
            m_t.save(m_path);
        } catch (const kv::Exception& e) {
            kv::showError(e.message());
            // Returning before accept() keeps the dialog open after a failed write, so the edits
            // are still there for another try.
            return;
        }
    }
    accept();
}

} // namespace kv::report
