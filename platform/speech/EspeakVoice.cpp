#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include "EspeakVoice_p.h"

namespace kv {

namespace {

// A sound device or a sound server to play into; without one the engine's audio output would fail on
// every speak.
bool audioOutputPresent()
{
    if (!QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcm*p")}, QDir::System).isEmpty())
        return true;
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty()
           && (QFileInfo::exists(runtime + QStringLiteral("/pulse/native"))
               || QFileInfo::exists(runtime + QStringLiteral("/pipewire-0")));
}

struct Utterance {
    QByteArray voiceId;
    QByteArray text;
    int wordsPerMinute = 0;
    int volume = 0;
};

std::atomic<bool> stopping{false};

// Samples of the silent output are dropped; a stopping engine ends the utterance.
int onSamples(short*, int, espeak_EVENT*) { return stopping.load() ? 1 : 0; }

// The engine is not thread-safe: once started, only its speaker thread calls it, one utterance after
// the other, so the callers only queue. It starts with the first voice object and runs until the
// process ends (it cannot be started a second time after it was stopped).
class Engine {
public:
    static Engine& instance()
    {
        static Engine e;
        return e;
    }

    ~Engine()
    {
        if (m_running)
            stop();
    }

    bool running() const { return m_running; }
    const QList<VoiceToken>& voices() const { return m_voices; }

    void enqueue(Utterance u)
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.size() >= MaxQueued)
            return;
        m_queue.push_back(std::move(u));
        m_wake.notify_one();
    }

    // Waits until everything queued has been spoken.
    void drain()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_speaking; });
    }

private:
    static constexpr size_t MaxQueued = 32;

    Engine() { start(); }

    void start()
    {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return;
        }
        // Without a sound device the engine speaks into its sample callback, which drops the samples.
        const auto synchronous = ENOUTPUT_MODE_SYNCHRONOUS;
        const bool aloud =
            audioOutputPresent()
            && espeak_ng_InitializeOutput(espeak_ng_OUTPUT_MODE(synchronous | ENOUTPUT_MODE_SPEAK_AUDIO), 0, nullptr)
                   == ENS_OK;
        if (!aloud && espeak_ng_InitializeOutput(synchronous, 0, nullptr) != ENS_OK) {
            espeak_ng_Terminate();
            return;
        }
        espeak_SetSynthCallback(onSamples);
        const espeak_VOICE** list = espeak_ListVoices(nullptr);
        for (int i = 0; list && list[i]; ++i)
            m_voices.append({QString::fromUtf8(list[i]->identifier), QString::fromUtf8(list[i]->name)});
        m_running = true;
        m_thread = std::thread([this] { speakQueued(); });
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
            stopping = true;
            m_wake.notify_one();
        }
        m_thread.join();
        espeak_ng_Terminate();
        m_running = false;
    }

    void speakQueued()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return stopping.load() || !m_queue.empty(); });
            if (stopping)
                return;
            const Utterance u = std::move(m_queue.front());
            m_queue.pop_front();
            m_speaking = true;
            lock.unlock();
            if (espeak_SetVoiceByName(u.voiceId.constData()) == EE_OK) {
                espeak_SetParameter(espeakRATE, u.wordsPerMinute, 0);
                espeak_SetParameter(espeakVOLUME, u.volume, 0);
                espeak_Synth(u.text.constData(), size_t(u.text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                             nullptr, nullptr);
            }
            lock.lock();
            m_speaking = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    bool m_running = false;
    QList<VoiceToken> m_voices;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Utterance> m_queue;
    bool m_speaking = false;
};

} // namespace

EspeakVoice::EspeakVoice(QObject* parent) : SpeechVoice(parent), m_started(Engine::instance().running())
{
    m_voices = Engine::instance().voices();
}

EspeakVoice::~EspeakVoice() = default;

QString EspeakVoice::defaultVoiceId() const
{
    for (const VoiceToken& v : m_voices)
        if (v.id == u"en" || v.id.endsWith(u"/en"))
            return v.id;
    return {};
}

int EspeakVoice::wordsPerMinute(int rate)
{
    rate = std::clamp(rate, MinRate, MaxRate);
    if (rate >= 0)
        return espeakRATE_NORMAL + rate * (espeakRATE_MAXIMUM - espeakRATE_NORMAL) / MaxRate;
    return espeakRATE_NORMAL + rate * (espeakRATE_NORMAL - espeakRATE_MINIMUM) / -MinRate;
}

void EspeakVoice::speak(const QString& text, int flags)
{
    if (!m_started || voice().id.isEmpty() || text.isEmpty())
        return;
    Engine::instance().enqueue({voice().id.toUtf8(), text.toUtf8(), wordsPerMinute(rate()), volume()});
    if (!(flags & SpeakAsync))
        Engine::instance().drain();
}

} // namespace kv
