// A MIDI output that records every message and answers as it is told: devices that answer or
// not, and failures for chosen calls.
#pragma once

#include "platform/MidiOutput.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class RecordingMidiOutput final : public MidiOutput {
public:
    using Message = std::vector<std::uint8_t>;

    // The mapper's and the devices' answers: caps, or the error code of a refusal.
    struct Answer {
        MidiOutCaps caps;
        int error = 0;
    };
    static Answer device(const std::string& name) { return {MidiOutCaps{.productName = name}}; }
    static Answer refusal(int error) { return {{}, error}; }

    int deviceCount() override { return int(devices.size()); }
    int deviceCaps(int deviceId, MidiOutCaps& caps) override
    {
        const Answer* answer = deviceId == kMapper ? &mapper
                               : deviceId >= 0 && deviceId < int(devices.size())
                                   ? &devices[std::size_t(deviceId)]
                                   : nullptr;
        if (!answer)
            return int(MidiOutError::BadDeviceId);
        if (answer->error == 0)
            caps = answer->caps;
        return answer->error;
    }
    int open(int deviceId) override
    {
        opened.push_back(deviceId);
        if (openError == 0)
            openId = deviceId;
        return openError;
    }
    int send(std::span<const std::uint8_t> message) override
    {
        if (!openId)
            return int(MidiOutError::NotOpen);
        if (onSend)
            onSend(message);
        sent.emplace_back(message.begin(), message.end());
        if (sendErrors.empty())
            return 0;
        const int error = sendErrors.front();
        sendErrors.pop_front();
        return error;
    }
    int close() override
    {
        ++closes;
        if (!openId)
            return int(MidiOutError::NotOpen);
        openId.reset();
        return closeError;
    }

    Answer mapper = refusal(int(MidiOutError::NoPorts));
    std::vector<Answer> devices;
    int openError = 0;
    std::deque<int> sendErrors; // the answers of the next sends (still recorded), then 0
    int closeError = 0;
    // Called with each message as it leaves (a benchmark's clock).
    std::function<void(std::span<const std::uint8_t>)> onSend;

    std::vector<int> opened;   // the ids asked for, in order
    std::optional<int> openId; // the open device
    int closes = 0;
    std::vector<Message> sent;
};
