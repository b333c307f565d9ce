/*
 * Fills a fresh table before each test and reads it as 16 outer steps of 16 quads with four
 * corners each, so quad (i, k) starts at entry 64 * i + 4 * k. Corners 0 and 3 lie on outer step
 * i, corners 1 and 2 on the next one. One test pins sample values, and the others compare entries
 * with each other or check that they lie on the sphere.
 */
#include "canvas/vertex_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <tuple>

namespace
{

// 0.0f and -0.0f compare equal as floats but differ in their bits, so entry 30 passes only with
// the negative zero in y.
uint32_t Bits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::tuple<uint32_t, uint32_t, uint32_t> Key(const Vertex& v)
{
    return {Bits(v.x), Bits(v.y), Bits(v.z)};
}

class VertexTableTest : public testing::Test
{
protected:
    void SetUp() override { FillVertexTable(table); }

    VertexTable table;
};

// The angles are plain radians: cos 90 is -0.448..., not 0.
TEST_F(VertexTableTest, KnownEntriesHaveTheirExactFloatValues)
{
    struct Case
    {
        int index;
        float x, y, z;
    };
    const Case cases[] = {
        {0, -0.44807363f, 0.89399666f, 0.0f},
        {1, 0.39130476f, -0.78073144f, -0.48717451f},
        {2, 0.85408551f, 0.18220586f, -0.48717451f},
        {3, -0.97799259f, -0.20863952f, 0.0f},
        {30, -0.87330467f, -0.0f, -0.48717451f},
        {1023, 0.098312080f, -0.19615230f, -0.97563261f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Bits(table[c.index].x), Bits(c.x));
        EXPECT_EQ(Bits(table[c.index].y), Bits(c.y));
        EXPECT_EQ(Bits(table[c.index].z), Bits(c.z));
    }
}

TEST_F(VertexTableTest, StepsWrapToTheFirstStepInsteadOfRunningOn)
{
    // Inner wrap: the last inner step closes on 90, not -90.
    EXPECT_EQ(Key(table[62]), Key(table[1]));
    EXPECT_EQ(Key(table[63]), Key(table[0]));
    // Outer wrap: the last outer step closes on 0, not 360.
    EXPECT_EQ(Key(table[961]), Key(table[0]));
    EXPECT_EQ(Key(table[962]), Key(table[3]));
    EXPECT_EQ(Key(table[1023]), Key(table[960]));
}

TEST_F(VertexTableTest, NeighbouringQuadsShareTheirCorners)
{
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 16; ++k)
        {
            SCOPED_TRACE(testing::Message() << "i=" << i << " k=" << k);
            const int n = 64 * i + 4 * k;
            // At k = 15 the next four entries belong to another outer step, and at i = k = 15
            // entry n + 4 would be 1024, past the end. For i = 1 and k = 2, n is 72: entry 75
            // equals 76, and 74 equals 77.
            if (k < 15)
            {
                EXPECT_EQ(Key(table[n + 3]), Key(table[n + 4]));
                EXPECT_EQ(Key(table[n + 2]), Key(table[n + 5]));
            }
            if (i < 15)
            {
                EXPECT_EQ(Key(table[n + 1]), Key(table[n + 64]));
            }
        }
}

// Both directions wrap, so the 1024 corners fall on 16 * 16 points, with four quads meeting at
// each.
TEST_F(VertexTableTest, HoldsTwoHundredFiftySixPointsEachFourTimes)
{
    std::multiset<std::tuple<uint32_t, uint32_t, uint32_t>> points;
    for (const Vertex& v : table)
        points.insert(Key(v));
    const std::set<std::tuple<uint32_t, uint32_t, uint32_t>> distinct(points.begin(), points.end());
    EXPECT_EQ(distinct.size(), 256u);
    for (const auto& point : distinct)
        EXPECT_EQ(points.count(point), 4u);
}

TEST_F(VertexTableTest, EveryVertexLiesOnTheUnitSphere)
{
    for (const Vertex& v : table)
    {
        // Widened to double, so that the squares and their sum add no float rounding to that of
        // the stored values.
        const double x = v.x, y = v.y, z = v.z;
        EXPECT_NEAR(x * x + y * y + z * z, 1.0, 1e-7);
    }
}

TEST_F(VertexTableTest, HeightDependsOnTheOuterStepAlone)
{
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 16; ++k)
        {
            SCOPED_TRACE(testing::Message() << "i=" << i << " k=" << k);
            const int n = 64 * i + 4 * k;
            EXPECT_EQ(Bits(table[n].z), Bits(table[64 * i].z));
            EXPECT_EQ(Bits(table[n + 3].z), Bits(table[n].z));
            EXPECT_EQ(Bits(table[n + 1].z), Bits(table[n + 2].z));
        }
}

} // namespace
