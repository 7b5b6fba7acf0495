#pragma once
// The entry class: sets the channel code, prepares the stage and opens the first screen.
class App_Morvel {
public:
    App_Morvel();
};
