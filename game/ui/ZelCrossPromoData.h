#pragma once
// Remembers within one run that the cross-promotion has already been considered, so only the
// first title scene of a run may show it.
class ZelCrossPromoData {
public:
    /// The process-wide record, made on first use.
    static ZelCrossPromoData* getInstance();

    bool askedThisRun = false;

private:
    ZelCrossPromoData() = default;
};
