#include "services/console/HostTcpStream.h"

#include "core/Log.h"
#include "core/UTF8.h"
#include "services/codecs/CheckedRange.h"

namespace peldram {
namespace {

std::size_t QueuedSize(const TcpMessage& message) {
    return sizeof(TcpMessage) + message.text.size() + message.data.size();
}

} // namespace

void HostTcpStream::Start() {
    m_socket->Start([this](std::string_view bytes) {
        // Only this thread cuts frames, and it does so outside the lock: a text of 2 MB takes a while to check, and the
        // main thread must not wait for that.
        const bool framed = mReader.DoRecv(bytes, mCompleted);
        {
            const std::lock_guard lock(mMutex);
            for (TcpMessage& message : mCompleted) {
                mQueuedBytes += QueuedSize(message);
                m_msgqueue.push_back(std::move(message));
            }
            mCompleted.clear();
            if (framed && mQueuedBytes <= kMaxReceivedBytes)
                return true;
            m_msgqueue.clear();
            mQueuedBytes = 0;
            // A bad header ends the stream without a line: past it there is no telling where a frame begins.
            if (!framed)
                return false;
            // Closed first, so that the line does not go to the console that caused it.
            m_socket->Close();
        }
        FWDebugUtil::LogWarning(
            "The developer console at {0} sent more than {1} MB that the game has not taken yet, so "
            "the connection to it is closed",
            Peer().address.text, kMaxReceivedBytes >> 20);
        return false;
    });
}

bool HostTcpStream::Peek() {
    const std::lock_guard lock(mMutex);
    TopMsg.reset();
    if (!Connected()) {
        m_msgqueue.clear();
        mQueuedBytes = 0;
        return false;
    }
    if (!m_msgqueue.empty()) {
        mQueuedBytes -= QueuedSize(m_msgqueue.front());
        TopMsg = std::move(m_msgqueue.front());
        m_msgqueue.pop_front();
    }
    return true;
}

bool HostTcpStream::SendText(std::string_view t, std::string_view affix, int affix_index, int affix_size) {
    return Connected() && m_socket->Send(MakeSendData(t, affix, affix_index, affix_size));
}

bool HostTcpStream::SendRaw(std::string_view frame) {
    return m_socket->Send(std::string(frame));
}

std::string HostTcpStream::MakeSendData(std::string_view t, std::string_view affix, int affix_index, int affix_size) {
    // A text has no more units than bytes, so a short one need not be counted.
    if (t.size() * 4 > k_pkg_data_max)
        CheckLimitThenThrow(static_cast<std::int64_t>(Utf16Length(t)) * 4);
    const std::string_view data =
        CheckedRange(affix, affix_index, affix_size < 0 ? std::ssize(affix) - affix_index : affix_size);
    CheckLimitThenThrow(std::ssize(data));

    std::string frame(k_pkg_head_size, '\0');
    frame.reserve(k_pkg_head_size + t.size() + data.size());
    WriteLittleEndian(frame, 0, static_cast<std::int32_t>(t.size()));
    WriteLittleEndian(frame, 4, static_cast<std::int32_t>(data.size()));
    frame += t;
    frame += data;
    return frame;
}

std::string HostTcpStream::MakeBuffer(const TextRecord& json, int affixSize) {
    CheckLimitThenThrow(affixSize);
    return MakeSendData(json.ToJson(), std::string(affixSize, '\0'));
}

void HostTcpStream::CheckLimitThenThrow(std::int64_t c) {
    if (c > k_pkg_data_max)
        throw std::length_error("TCPStream data_max : " + std::to_string(c));
}

} // namespace peldram
