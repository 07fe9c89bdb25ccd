#pragma once

#include <array>
#include <functional>

#include <QList>
#include <QPair>
#include <QString>

class QGroupBox;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv {
class DBTreeView;
class DataGrid;
class DataSet;
} // namespace kv

// What the warehouse archive and the dealer archive share: the tabs of the eight kinds with their
// area trees, the fixed drop-downs, the two-list code chooser and the transfer rows of a shop
// warehouse.
namespace warehousesteps {

// The kind captions "总部" ... "分部商店" of the codes "1" to "8".
QString kindCaption(int kind);

// One tab per kind on tabs, each holding the tree dxDBTreeViewN over the set ADOTreeN (qydm, Up,
// qymc); onChange runs with the kind (1 to 8) when the tree's node changes.
void buildKindTrees(QObject* owner, QTabWidget* tabs, std::array<kv::DBTreeView*, 8>& trees,
                    std::array<kv::DataSet*, 8>& sets, const std::function<void(int)>& onChange);

// The group RzGroupBox1 of that caption holding the kind tabs RzPageControl9 (tabs on the left)
// of buildKindTrees.
QGroupBox* buildKindGroup(QWidget* form, const QString& caption, QTabWidget*& tabs,
                          std::array<kv::DBTreeView*, 8>& trees, std::array<kv::DataSet*, 8>& sets,
                          const std::function<void(int)>& onChange);

// The pages "调货仓库" (grid of moves with two buttons) and "调货区域" (grid of areas with one
// button) of a warehouse; the component names are the caller's.
struct TransferPages {
    QTabWidget* tabs = nullptr;
    kv::DataGrid* movesGrid = nullptr;
    kv::DataGrid* areasGrid = nullptr;
    QPushButton* addMoves = nullptr;    // 增加调货仓库
    QPushButton* deleteMove = nullptr;  // 删除调货仓库
    QPushButton* chooseAreas = nullptr; // 增加调货区域
};
struct TransferPageNames {
    const char* tabs;
    const char* movesGrid;
    const char* areasGrid;
    const char* addMoves;
    const char* deleteMove;
    const char* chooseAreas;
};
TransferPages buildTransferPages(QWidget* parent, kv::DataSet* moves, kv::DataSet* areas,
                                 const TransferPageNames& names);

// The two-list chooser in single choice over the rows (code, name) of sql, the target's current
// code chosen; with addHeadOffice "000---总代理" is offered when no row has the code "000". On OK
// the chosen code (or the empty text) goes to codeField of target and the answer is true. A server
// failure shows "远程连接错误！！！！" and aborts.
bool chooseCode(kv::DataSet& target, const QString& caption, const QString& sql, const char* codeField,
                bool addHeadOffice);

// The list style of the warehouse and dealer windows: rows alternate light blue and white, the
// selected row's cells are written in red and the others in black.
void alternateRows(kv::DataGrid* grid);

// Deletes every row, from the last.
void DeleteAllRows(kv::DataSet& set);

// The warehouse's transfer areas chosen among the cached areas: they replace the earlier ones.
void chooseTransferAreas(kv::DataSet& areas, kv::DataSet& transferAreas, const QString& storageId);

// Transfer warehouses added from the warehouse picker: the shops of the transfer areas, or without
// areas the shops of the same dealer in the same area. warehouse is the StorageList row edited.
void pickTransferWarehouses(kv::DataSet& warehouse, kv::DataSet& transferAreas, kv::DataSet& moves);

// The warehouse becomes a transfer warehouse of the existing ones (st_InsertMoveCkByNew); "添加成功"
// when the server did it.
void addToExistingWarehouses(const QString& storageId);

} // namespace warehousesteps
