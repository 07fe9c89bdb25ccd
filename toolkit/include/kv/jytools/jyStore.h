#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QBuffer>
#include <QRect>

// Containers of binary data that stream themselves: change and progress events, loading and saving
// through files and streams, comparison by content.
namespace jyStore {

enum TProgressStage { psStarting, psRunning, psEnding };
using TFileFlag = std::string; // at most 3 bytes

class TJYCustomStore;
using TNotifyEvent = std::function<void(TJYCustomStore* sender)>;
using TProgressEvent = std::function<void(TJYCustomStore* sender, TProgressStage stage, uint8_t percentDone,
                                          bool redrawNow, const QRect& rect, const std::string& message)>;

class TJYCustomStore {
public:
    TJYCustomStore() = default;
    TJYCustomStore(const TJYCustomStore&) = delete;
    TJYCustomStore& operator=(const TJYCustomStore&) = delete;
    virtual ~TJYCustomStore() = default;

    virtual void Changed(TJYCustomStore* sender);
    virtual bool Equals(const TJYCustomStore* store) const;
    virtual bool GetEmpty() const = 0;
    virtual void ReadData(QIODevice& stream);
    virtual void WriteData(QIODevice& stream) const;
    virtual void Progress(TJYCustomStore* sender, TProgressStage stage, uint8_t percentDone, bool redrawNow,
                          const QRect& rect, const std::string& message);
    virtual void LoadFromFile(const std::string& fileName);
    virtual void SaveToFile(const std::string& fileName) const;
    virtual void LoadFromStream(QIODevice& stream) = 0;
    virtual void SaveToStream(QIODevice& stream) const = 0;
    // The hook through which a persistence mechanism learns of the binary property "Data".
    virtual void DefineProperties() {}

    bool Modified() const { return m_modified; }
    void SetModified(bool flag);
    void SetOnChange(const TNotifyEvent& event) { m_onChange = event; }
    void SetOnProgress(const TProgressEvent& event) { m_onProgress = event; }

private:
    TNotifyEvent m_onChange;
    TProgressEvent m_onProgress;
    bool m_modified = false;
};

// Data in a memory stream behind a fixed 72-byte header with the flag "JYF" and a comment.
class TJYFileStore : public TJYCustomStore {
public:
    TJYFileStore();

    bool GetEmpty() const override;
    virtual TFileFlag GetFlag() const { return "JYF"; }
    QBuffer& GetStream() { return *m_data; }
    const std::string& Comment() const { return m_comment; }
    void SetComment(const std::string& text) { m_comment = text; }
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream) override;

private:
    std::unique_ptr<QBuffer> m_data;
    std::string m_comment;
};

} // namespace jyStore
