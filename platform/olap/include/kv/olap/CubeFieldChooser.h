#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace kv {

class Cube;
class CubeField;

// Lists a cube's fields per area and moves the selected one to another area or along its area.
// Changes reach the cube at once.
class CubeFieldChooser : public QDialog {
    Q_OBJECT
public:
    explicit CubeFieldChooser(Cube* cube, QWidget* parent = nullptr);
    ~CubeFieldChooser() override;

    QListWidget* areaList(int orientation) const; // by CubeOrientation value
    CubeField* selectedField() const { return m_selected; }
    void selectField(CubeField* field);
    void moveSelected(int orientation);
    void shiftSelected(int by); // -1 up, +1 down within its area

private:
    void fill();
    void picked(QListWidgetItem* item);
    Cube* m_cube;
    QListWidget* m_lists[5] = {};
    CubeField* m_selected = nullptr;
};

} // namespace kv
