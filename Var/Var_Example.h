#pragma once
// The state of a visit to other pupils' books, kept for the whole run. Its openers (the
// wrong-question book and the settings) start every visit at the first page.
class Var_Example {
public:
    static inline int Page_Now = 0;
};
