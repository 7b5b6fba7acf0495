#pragma once
// Fetch state of each once-per-session fetch: 0 not fetched or failed, 1 running, 2 done
// (the feedback list also 3 failed).
class Var_Net {
public:
    static void Reset()
    {
        Net_Detail_Success = 0;
        Net_Print_Success = 0;
        Net_Recommend_Success = 0;
        Net_Feedback_Success = 0;
    }
    static inline int Net_Detail_Success = 0;
    static inline int Net_Print_Success = 0;
    static inline int Net_Recommend_Success = 0;
    static inline int Net_Feedback_Success = 0;
};
