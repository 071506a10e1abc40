; pink palette: pinks and rose lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$5A2896
Color_Deg_Metka=$5A2896
Color_Planets_Metka_Chart1=$7828C8
Color_Planets_Metka_Chart2=$A02878
Color_ZodiacColor1=$C1B6FF
Color_ZodiacColor2=$DCD2FF
Color_ZodiacColor3=$EEE6FF
Color_ZodiacColor4=$B496F0
Color_Card_Cusp_Chart1=$5A00C8
Color_Second_Wheel_Filler=$F5F0FF
