#pragma once
// How the process's heap gives memory back.
namespace Platform::Memory {

// Large blocks (a list's records, a reply's pieces) are given back to the system as soon as
// they are freed, never kept for reuse: the heap would otherwise take the size of the largest
// block freed as its bound and keep such blocks, a list's worth at a time, for good. Called
// once, first thing in main.
void giveBackLargeBlocks();

// Gives the free memory inside the heap back to the system, after a step that freed much of
// what it made (reading the lists, a page's merge); it may run on any thread.
void giveBackFree();

} // namespace Platform::Memory
