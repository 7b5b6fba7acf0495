#pragma once
// The reply framing undone as the body arrives, a piece at a time (what Basic_Net::FunUnframe
// does to a whole body): FunPiece gives the XML bytes its piece completes, FunEnd the rest.
// Together they give what FunUnframe gives, and refuse (Basic_Error) what it refuses. A body
// with a byte past ASCII where the filler could lie is read as text there, the filler counted
// in characters: such a body is held and unframed whole at the end. Past that point such a
// byte can never decode, and is refused where it is met.
#include <QByteArray>
#include <QByteArrayView>

class Basic_Unframe {
public:
    QByteArray FunPiece(QByteArrayView piece);
    QByteArray FunEnd();
    // One byte of the body turned back from the rotation (those past ASCII stay).
    static char FunTurnBack(char c);

private:
    void FunTake(QByteArrayView bytes, QByteArray &out);
    void FunDecode(char c, QByteArray &out);

    qsizetype int_Taken = 0;  // body bytes through the rotation and the filler cut
    bool boo_Whole = false;   // held whole for FunUnframe
    bool boo_Checked = false; // the head was all ASCII and has been taken
    QByteArray arr_Held;      // the head until it is checked, or the whole body
    // Base64 as the whole body is decoded: the last two characters may be padding, so they
    // wait for the end.
    quint32 int_Bits = 0;
    int int_BitCount = 0;
    qsizetype int_Chars = 0;
    char chr_Last[2] = {};
    int int_Last = 0;
};
