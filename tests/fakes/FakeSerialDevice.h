// A serial device that tests script: whether opens succeed, what each read answers, and a
// record of the opens, writes and closes.
#pragma once

#include "platform/SerialDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

class FakeSerialDevice final : public SerialDevice {
public:
    // The next opens fail at this step with this code; an empty step lets them succeed.
    const char* failStep = "";
    int failCode = 0;
    std::string failHolder; // the other program holding the device, "screen (PID 4242)"
    // Each read takes the next answer: bytes, or failure when failed is set. Without answers a
    // read finds nothing (or fails while unplugged).
    struct Answer {
        std::string bytes;
        bool failed = false;
    };
    std::deque<Answer> answers;
    bool unplugged = false;
    std::vector<std::string> opened; // paths of the successful opens
    std::vector<SerialOpenOptions> options;
    std::string written;
    int writeRoom = -1; // the bytes the device still takes; -1: as many as come
    int closes = 0;

    bool open(const std::string& path, const SerialOpenOptions& how, SerialFailure& failure) override
    {
        if (*failStep) {
            failure = {failStep, failCode, {}, failHolder};
            return false;
        }
        m_open = true;
        opened.push_back(path);
        options.push_back(how);
        return true;
    }
    int read(std::uint8_t* buffer, int max) override
    {
        if (answers.empty())
            return unplugged ? -1 : 0;
        Answer answer = answers.front();
        answers.pop_front();
        if (answer.failed)
            return -1;
        const int n = std::min(max, int(answer.bytes.size()));
        std::memcpy(buffer, answer.bytes.data(), std::size_t(n));
        return n;
    }
    int write(const std::uint8_t* data, int count, int) override
    {
        const int taken = writeRoom < 0 ? count : std::min(count, writeRoom);
        if (writeRoom >= 0)
            writeRoom -= taken;
        written.append(reinterpret_cast<const char*>(data), std::size_t(taken));
        return taken;
    }
    bool close() override
    {
        if (m_open)
            ++closes;
        m_open = false;
        return true;
    }
    bool isOpen() const override { return m_open; }
    int handle() const override { return m_open ? 7 : 0; }
    std::string notes() const override { return {}; }

private:
    bool m_open = false;
};
