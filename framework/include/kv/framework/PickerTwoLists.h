#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QStringList>

#include "kv/data/RecordSet.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// A picker's two-list view "支持多类别": the candidates (the picker's list) and the chosen rows side by
// side with four move buttons; a double click moves a row across. A moved row gets sel "1" and is
// not added where a row with the same code, name and unit (ProductID, ProductName, ProductDW, by
// prefix) is. The picker shows the check box, switches its own list and reloads the candidates.
class PickerTwoLists : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QWidget* form = nullptr;               // parent of the panel
        QGroupBox* modeGroup = nullptr;        // the check box goes into its layout
        kv::DataSet* candidates = nullptr;     // the picker's list
        const kv::DataGrid* model = nullptr;   // both grids take its columns
        std::vector<kv::ColumnInfo> columns;   // the list's structure
        QStringList movedFields;               // what a moved row carries beside sel
        std::function<void()> emptyCandidates; // empties the picker's list
    };
    explicit PickerTwoLists(const Setup& setup);
    ~PickerTwoLists() override;

    QCheckBox* CheckBox1 = nullptr; // 支持多类别
    QWidget* Panel5 = nullptr;
    QLabel* RzLabel1 = nullptr;        // 待选列表：
    QLabel* RzLabel3 = nullptr;        // 已选列表：
    kv::DataGrid* DBGridEh4 = nullptr; // the candidates
    kv::DataGrid* DBGridEh3 = nullptr; // the chosen rows (Temp1)
    QPushButton* RzBitBtn12 = nullptr; // all to the right
    QPushButton* RzBitBtn10 = nullptr; // current to the right
    QPushButton* RzBitBtn11 = nullptr; // current to the left
    QPushButton* RzBitBtn13 = nullptr; // all to the left
    kv::DataSet* Temp1 = nullptr;

    // The view off: the check box shown or not and unticked, the chosen rows gone, the panel hidden.
    void reset(bool offered);
    // After the check box changed: the chosen list opened empty or closed, the panel shown or hidden.
    bool switched();
    bool isOn() const; // the view is shown

    void allRight();
    void right();
    void left();
    void allLeft();
    // OK in the view: the candidates become the chosen rows (none when nothing is chosen).
    void takeChosen();

private:
    void openEmpty(kv::DataSet& list);
    // Appends the current row of from to to (sel "1") unless to holds it already.
    void moveRow(kv::DataSet& from, kv::DataSet& to);

    kv::DataSet* m_candidates = nullptr;
    std::vector<kv::ColumnInfo> m_columns;
    QStringList m_moved;
    std::function<void()> m_emptyCandidates;
};
