#pragma once
// Track.xml: the usage track of the user's grade.

class Local_TrackData {
public:
    static void FunGet();
    static void FunSave();
};
