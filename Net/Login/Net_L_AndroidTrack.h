#pragma once
// The channel report user.LGN_CKANDROID, sent once after a registration; its outcome is
// ignored.
#include "Basic/Basic_Net.h"

#include <memory>

class Net_L_AndroidTrack : public std::enable_shared_from_this<Net_L_AndroidTrack> {
public:
    static std::shared_ptr<Net_L_AndroidTrack> FunStart();

    QString str_UpData;
    QDomElement xml_Return;

private:
    Basic_Net::Ptr net;
};
