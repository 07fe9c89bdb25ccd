#pragma once

#include <QDialog>
#include <QStringList>

#include "kv/report/ReportTemplate.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;

namespace kv::report {

// The modal designer: the bands (cbBand) with their height (spBandHeight), the band's elements
// (lbElements) with the selected one's place and size (spX, spY, spW, spH), a field (cbFields) or a
// text (edText) to add (btnAddField, btnAddSum, btnAddLabel), btnRemove, and btnSave, which writes
// the template to its file, or btnCancel.
class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    ReportDesigner(const ReportTemplate& definition, const QStringList& fields, const QString& path,
                   QWidget* parent = nullptr);
    // True when saved.
    bool run();
    const ReportTemplate& result() const { return m_t; }

private:
    ReportBand& currentBand();
    ReportElement* currentElement();
    void showBand();
    void showElement();
    void elementEdited();
    void add(ElementKind kind, const QString& text);
    void save();

    ReportTemplate m_t;
    QString m_path;
    bool m_loading = false;
    QComboBox* m_band = nullptr;
    QDoubleSpinBox* m_bandHeight = nullptr;
    QListWidget* m_elements = nullptr;
    QDoubleSpinBox* m_x = nullptr;
    QDoubleSpinBox* m_y = nullptr;
    QDoubleSpinBox* m_w = nullptr;
    QDoubleSpinBox* m_h = nullptr;
    QComboBox* m_fields = nullptr;
    QLineEdit* m_text = nullptr;
};

} // namespace kv::report
