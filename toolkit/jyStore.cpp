#include "kv/jytools/jyStore.h"

#include <algorithm>
#include <typeinfo>

#include <QFile>

#include "kv/jytools/JYTypes.h"

namespace jyStore {

namespace {

constexpr int kHeaderSize = 72;
constexpr size_t kCommentSize = 50;

QByteArray readExactly(QIODevice& stream, qint64 count)
{
    QByteArray bytes = stream.read(count);
    if (bytes.size() != count)
        jyTools::raise("Stream read error");
    return bytes;
}

} // namespace

void TJYCustomStore::Changed(TJYCustomStore* /*sender*/)
{
    m_modified = true;
    if (m_onChange)
        m_onChange(this);
}

void TJYCustomStore::SetModified(bool flag)
{
    if (flag)
        Changed(this);
    else
        m_modified = false;
}

bool TJYCustomStore::Equals(const TJYCustomStore* store) const
{
    if (!store)
        return false;
    if (GetEmpty() || store->GetEmpty())
        return GetEmpty() && store->GetEmpty();
    if (typeid(*this) != typeid(*store))
        return false;
    QBuffer mine;
    QBuffer theirs;
    mine.open(QIODevice::ReadWrite);
    theirs.open(QIODevice::ReadWrite);
    WriteData(mine);
    store->WriteData(theirs);
    return mine.data() == theirs.data();
}

void TJYCustomStore::ReadData(QIODevice& stream) { LoadFromStream(stream); }

void TJYCustomStore::WriteData(QIODevice& stream) const { SaveToStream(stream); }

void TJYCustomStore::Progress(TJYCustomStore* sender, TProgressStage stage, uint8_t percentDone, bool redrawNow,
                              const QRect& rect, const std::string& message)
{
    if (m_onProgress)
        m_onProgress(sender, stage, percentDone, redrawNow, rect, message);
}

void TJYCustomStore::LoadFromFile(const std::string& fileName)
{
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        jyTools::raise("Cannot open file \"" + fileName + "\"");
    LoadFromStream(file);
}

void TJYCustomStore::SaveToFile(const std::string& fileName) const
{
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        jyTools::raise("Cannot create file \"" + fileName + "\"");
    SaveToStream(file);
}

TJYFileStore::TJYFileStore() : m_data(std::make_unique<QBuffer>()) { m_data->open(QIODevice::ReadWrite); }

bool TJYFileStore::GetEmpty() const { return m_data->size() == 0; }

void TJYFileStore::SaveToStream(QIODevice& stream) const
{
    char header[kHeaderSize] = {};
    const TFileFlag flag = GetFlag().substr(0, 3);
    header[0] = static_cast<char>(flag.size());
    std::copy(flag.begin(), flag.end(), header + 1);
    const int64_t length = m_data->size();
    for (int i = 0; i < 8; ++i)
        header[8 + i] = static_cast<char>((static_cast<uint64_t>(length) >> (8 * i)) & 0xFF);
    const std::string comment = m_comment.substr(0, kCommentSize);
    header[16] = static_cast<char>(comment.size());
    std::copy(comment.begin(), comment.end(), header + 17);
    stream.write(header, kHeaderSize);
    stream.write(m_data->data().constData(), length);
    m_data->seek(0);
}

void TJYFileStore::LoadFromStream(QIODevice& stream)
{
    const QByteArray header = readExactly(stream, kHeaderSize);
    const TFileFlag flag = GetFlag().substr(0, 3);
    if (static_cast<unsigned char>(header[0]) != flag.size()
        || header.mid(1, 3).left(static_cast<int>(flag.size()))
               != QByteArray(flag.data(), static_cast<int>(flag.size())))
        return;
    uint64_t length = 0;
    for (int i = 0; i < 8; ++i)
        length |= static_cast<uint64_t>(static_cast<unsigned char>(header[8 + i])) << (8 * i);
    const size_t commentLength = std::min<size_t>(static_cast<unsigned char>(header[16]), kCommentSize);
    const QByteArray data = length ? readExactly(stream, static_cast<qint64>(length)) : QByteArray();
    m_comment.assign(header.constData() + 17, commentLength);
    m_data->buffer() = data;
    m_data->seek(0);
}

} // namespace jyStore
