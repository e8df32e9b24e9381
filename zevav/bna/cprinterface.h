// Handle through which the conversion worker and its progress dialog reach
// the transfer dialog that started them.
#pragma once

class CBNAUebertragung;

class CPRInterface {
public:
    explicit CPRInterface(CBNAUebertragung* owner = nullptr) : fowner(owner) {}
    CPRInterface(const CPRInterface&) = delete;
    CPRInterface& operator=(const CPRInterface&) = delete;
    virtual ~CPRInterface();

    // The transfer dialog; not owned.
    CBNAUebertragung* fowner;
};
