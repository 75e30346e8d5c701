// The arm set-up from the player record (good and damaged hand ids), the golden look, the
// path's events, and the kill texts of the player base.
#include <gtest/gtest.h>

#include "game/levels/PlayerPoints.h"
#include "tests/game/arms/ArmRig.h"

namespace {

using armtest::ArmRig;

// Writes hand ids into the player record, runs the arms' own set-up calls and reads back the type,
// flags, particles, materials and animator status they leave behind. The rig supplies the engine,
// both arms, the effect registry and the record. Set-up finishes over time, so a test must change
// the record first, call the set-up next, and step the engine before it looks. The kill text test
// at the end needs no set-up and works on the base arm alone.
class ArmSetUpTest : public ArmRig {
 protected:
  // Both arms are set up in one go, then 0.3 s pass. Checking straight after the calls would read
  // the state from before the set-up finished.
  void SetUpBoth() {
    right->SetUpRightArm();
    left->SetUpLeftArm();
    e.StepSeconds(0.3f, armtest::kFrame);
  }
  // A hand model's child index under the hand parent is its hand type. The flag read is the
  // model's own, so an inactive parent does not change the answer.
  static bool Shown(const game::ArmControllerNew& arm, int i) {
    return arm.handParent->GetTransform().GetChild(i)->GetObject().ActiveSelf();
  }
};

TEST_F(ArmSetUpTest, HandIdsFromTheRecordGoodAndDamaged) {
  struct Row {
    int rightId, leftId;
    // An id also has to be below this number of entries. With 2 entries, ids 5 and 6 are both
    // refused although hands with those numbers exist.
    size_t catalogue;
    int rightType, leftType;
    bool logged;
  };
  // The fallback is 0 on the right arm and 1 on the left. In the second row the left id 1 is good
  // in itself, so only the right arm is put to the test there.
  const Row rows[] = {
      {3, 8, 10, 3, 8, false},
      {10, 1, 10, 0, 1, true},   // None is no hand
      {-1, 99, 10, 0, 1, true},  // out of range both ways
      {5, 6, 2, 0, 1, true},     // no catalogue entry
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.rightId) + "/" + std::to_string(r.leftId));
    // The captured log is emptied for each row, otherwise a warning from a damaged row would still
    // be found in a later one.
    e.Log().ClearCaptured();
    record->gameData->rightHandId = r.rightId;
    record->gameData->leftHandId = r.leftId;
    record->gameData->machineHandData.assign(r.catalogue, {});
    SetUpBoth();
    EXPECT_EQ(right->handType, r.rightType);
    EXPECT_EQ(left->handType, r.leftType);
    EXPECT_TRUE(Shown(*right, r.rightType));
    // The status is ten times the hand type, so hand 3 gives 30 and the fallback hand 0 gives 0.
    EXPECT_EQ(right->handAnimator->GetInteger("HandStatus"), r.rightType * 10);
    EXPECT_EQ(left->activeHitParticle.Get(), om->hitParticleList[static_cast<size_t>(r.leftType)].Get());
    EXPECT_EQ(e.Log().Contains("is not a usable hand", engine::LogLevel::Warning), r.logged);
  }
  // A hand model missing under the hand parent counts as damaged too.
  e.Destroy(&right->handParent->GetTransform().GetChild(4)->GetObject());
  // The frame lets the destroyed model really leave its parent, so that the models behind it move
  // down one index before the set-up looks for child 9.
  Frames(1);
  record->gameData->machineHandData.assign(10, {});
  record->gameData->rightHandId = 9;  // child 9 moved down to index 8; index 9 is gone
  SetUpBoth();
  // Id 9 is in range and has one of the ten catalogue entries, so the missing model alone causes
  // the fallback to 0.
  EXPECT_EQ(right->handType, 0);
}

TEST_F(ArmSetUpTest, FlagsPerHandType) {
  struct Row {
    int type;
    bool dragable, stable, range;
  };
  // Hand 3 has all three flags, 8 can drag and shoot at range but is not stable, 0 can only drag,
  // and 5, 7 and 9 have none. The same arm is set up again for each row, so a flag left over from
  // the row before would show.
  const Row rows[] = {{0, true, false, false}, {3, true, true, true},  {5, false, false, false},
                      {7, false, false, false}, {8, true, false, true}, {9, false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    record->gameData->rightHandId = r.type;
    SetUpBoth();
    EXPECT_EQ(right->isDragable, r.dragable);
    EXPECT_EQ(right->isStabileHand, r.stable);
    EXPECT_EQ(right->isRangeShoot, r.range);
    EXPECT_FLOAT_EQ(right->handDamage, 40);
  }
  record->gameData->rightHandId = 2;
  SetUpBoth();
  EXPECT_EQ(right->electricalParticle.Get(), om->blitzElectricalParticle.Get());
}

TEST_F(ArmSetUpTest, TheGoldenLookPerTypeAndSide) {
  // The materials go into the registry before any upgrade call, since the upgrade takes them from
  // there. They are separate objects, so the checks below can compare pointers.
  om->magnetMat = std::make_shared<engine::Material>("magnetGold");
  om->drillMat = std::make_shared<engine::Material>("drillGold");
  om->laserMat = std::make_shared<engine::Material>("laserGold");
  om->laserMatDefaulth = std::make_shared<engine::Material>("laserDefault");
  struct Row {
    int type;
    // Number of extra parts switched on: 0 shows neither, 1 shows child 5 alone, 2 shows child 5
    // and child 4. The sides can differ: type 4 has none on the right and one on the left.
    int rightExtras, leftExtras;
  };
  const Row rows[] = {{0, 2, 2}, {2, 1, 1}, {3, 0, 0}, {4, 0, 1}, {6, 1, 2}, {7, 2, 2}, {9, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    for (game::ArmControllerNew* arm : {static_cast<game::ArmControllerNew*>(right), static_cast<game::ArmControllerNew*>(left)}) {
      engine::Object& model = arm->handParent->GetTransform().GetChild(r.type)->GetObject();
      // The upgrade is applied to the model directly, without a set-up, so the model need not be
      // the hand the arm is carrying.
      arm->MakeHandUpgrade(&model);
      engine::Transform& m = model.GetTransform();
      const int want = arm == right ? r.rightExtras : r.leftExtras;
      EXPECT_EQ(m.GetChild(5)->GetObject().ActiveSelf(), want >= 1);
      EXPECT_EQ(m.GetChild(4)->GetObject().ActiveSelf(), want >= 2);
    }
  }
  auto* magnetMesh = right->handParent->GetTransform().GetChild(4)->GetChild(0)->GetObject().GetComponent<engine::Renderer>();
  // This has to stop the test on failure, because the next lines index into the material list.
  ASSERT_EQ(magnetMesh->MaterialCount(), 3);
  EXPECT_EQ(magnetMesh->SharedMaterials()[0], om->magnetMat);
  EXPECT_EQ(magnetMesh->SharedMaterials()[1]->Name(), "own1") << "an empty registry slot keeps the model's own";
  auto* laser = &right->handParent->GetTransform().GetChild(3)->GetObject();
  EXPECT_EQ(laser->GetTransform().GetChild(0)->GetObject().GetComponent<engine::Renderer>()->SharedMaterials()[1], om->laserMat);
  EXPECT_EQ(laser->GetTransform().GetChild(1)->GetObject().GetComponent<engine::Renderer>()->SharedMaterials()[0],
            om->laserMatDefaulth)
      << "the laser's second mesh gets its own list";
}

TEST_F(ArmSetUpTest, TheSetUpFollowsThePathOnceAndAnInactiveArmIsNotSetUp) {
  auto* path = e.CreateObject("Path")->AddComponent<game::PlayerPoints>();
  Frames(1);
  // The second pass repeats the set-up on an arm that already follows the path. A second
  // subscription would make the count below 2.
  for (int visit = 0; visit < 2; ++visit) {
    right->SetUpRightArm();
    e.StepSeconds(1.0f, armtest::kFrame);
  }
  EXPECT_EQ(path->MoveStarted.Count(), 1u) << "two set-ups, one subscription";
  path->MoveStarted.Invoke();
  EXPECT_TRUE(right->isMovePlayer);
  e.StepSeconds(0.25f, armtest::kFrame);
  EXPECT_EQ(right->handAnimator->GetInteger("HandStatus"), right->animIndex + 2);
  path->MoveFinished.Invoke();
  EXPECT_FALSE(right->isMovePlayer);
  EXPECT_EQ(right->hitTransform.Get(), om->moveHelperTransform.Get());

  record->gameData->leftHandId = 6;
  // The arm is switched off before its set-up is called, so the half second that follows must not
  // bring hand 6 into use.
  left->GetObject().SetActive(false);
  left->SetUpLeftArm();
  e.StepSeconds(0.5f, armtest::kFrame);
  EXPECT_NE(left->handType, 6);
}

TEST_F(ArmSetUpTest, KillTextsRunThroughTheCombo) {
  engine::Transform& texts = om->hitTextController->GetTransform();
  // One text is already visible before the first kill, so even the first call has something to
  // hide.
  texts.GetChild(5)->GetObject().SetActive(true);
  std::vector<int> shown;
  for (int kill = 0; kill < 6; ++kill) {
    baseArm->HitTextControl();
    int on = -1, count = 0;
    for (int i = 0; i < texts.ChildCount(); ++i) {
      // Keeps the index of the last active text and counts them all. The index can be relied on
      // only when the count is 1, which is checked right after.
      if (texts.GetChild(i)->GetObject().ActiveSelf()) on = i, ++count;
    }
    EXPECT_EQ(count, 1) << "the previous text hides";
    shown.push_back(on);
  }
  // The first kill may show any of texts 4 to 6, so only the range is checked. Later kills go
  // through 0, 1, 2 and 3 in order, and the sixth stays on 3.
  EXPECT_GE(shown[0], 4);
  EXPECT_LE(shown[0], 6);
  EXPECT_EQ(std::vector<int>(shown.begin() + 1, shown.end()), (std::vector<int>{0, 1, 2, 3, 3}));
}

}  // namespace
